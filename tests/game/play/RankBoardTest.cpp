#include <gtest/gtest.h>

#include "../PlayRace.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "race/RaceManager.h"
#include "race/RankManager.h"
#include "race/SlotsHolder.h"

namespace {

using test::PlayRace;

// Thirty seconds of a six-racer race with the throttle held, the board looked at after every frame
// (so right after each of its updates): the one highlighted row is the row that names the player.
TEST(RankBoard, TheHighlightIsOnThePlayersRowAfterEveryUpdate) {
    PlayRace p;
    p.race(test::Mode::sixPlayers, 1);
    p.keyDown("RightArrow");
    p.untilStart();
    auto& board = *RankManager::instance.get();
    const std::string me = PlayRace::nameOf(p.player());
    const eng::Color green = eng::Color::bytes(8, 100, 0, 255);
    int frames = 0, wrong = 0, rowsThePlayerHeld = 0;
    std::string firstWrong;
    int lastRow = -1;
    p.watch([&] {
        ++frames;
        int named = -1, lit = 0;
        bool litNamed = false;
        for (size_t j = 0; j < 6; ++j) {
            const auto* text = board.txtRanks[j].get();
            const bool isMine = text->text == RankManager::RowText(int(j) + 1, me);
            const bool isLit = text->owner()->parent()->get<eng::Image>()->color == green;
            if (isMine) named = int(j);
            lit += isLit;
            litNamed |= isLit && isMine;
        }
        if (named != lastRow) ++rowsThePlayerHeld, lastRow = named;
        if (named < 0 || lit != 1 || !litNamed) {
            if (!wrong++)
                firstWrong = "at " + std::to_string(p.now()) + " s the player is in row " + std::to_string(named);
        }
    });
    p.advance(30);
    EXPECT_EQ(frames, 1800);
    EXPECT_EQ(wrong, 0) << firstWrong;
    EXPECT_GT(rowsThePlayerHeld, 1) << "the player's place never changed, so the race showed nothing";
}

// Throttle held to the finish, in the two- and six-racer fields of level 1: from each rider's finish on
// (once the board has updated), every finished rider's row is its place in the finish order, above
// every rider still riding, whoever stands nearer the finish point.
TEST(RankBoard, FinishedRidersKeepThePlacesOfTheFinishOrder) {
    for (test::Mode mode : {test::Mode::twoPlayers, test::Mode::sixPlayers}) {
        SCOPED_TRACE(int(mode));
        PlayRace p;
        p.race(mode, 1);
        p.keyDown("RightArrow");
        p.untilStart();
        const auto& rm = *RaceManager::_instance.get();
        const auto& board = *RankManager::instance.get();
        size_t finished = 0;
        double lastFinish = 0;
        int looked = 0;
        std::string firstWrong;
        p.watch([&] {
            if (rm.rank.size() != finished) finished = rm.rank.size(), lastFinish = p.now();
            if (finished == 0 || p.now() - lastFinish < 0.6) return;  // the board updates twice a second
            ++looked;
            for (size_t i = 0; i < finished && i < board.txtRanks.size(); ++i)
                if (board.txtRanks[i]->text != RankManager::RowText(int(i) + 1, rm.rank[i]) && firstWrong.empty())
                    firstWrong = "at " + std::to_string(p.now()) + " s row " + std::to_string(i + 1) + " reads \"" +
                                 board.txtRanks[i]->text + "\", finisher " + std::to_string(i + 1) + " is " +
                                 rm.rank[i];
        });
        p.playUntil([&] { return rm.rank.size() == rm.allRacers.size(); }, 150);
        p.advance(1.0);
        EXPECT_EQ(rm.rank.size(), rm.allRacers.size());
        EXPECT_GT(looked, 0);
        EXPECT_EQ(firstWrong, "");
    }
}

/// The corners of an interface element on the screen, in pixels.
std::vector<glm::vec2> screenCorners(const eng::SceneObject& o) {
    eng::UIPlacement at = eng::placeElement(o);
    std::vector<glm::vec2> corners;
    if (!at.valid()) return corners;
    for (glm::vec2 local : {at.min, glm::vec2(at.max.x, at.min.y), at.max, glm::vec2(at.min.x, at.max.y)}) {
        glm::vec3 c = at.toCanvas * glm::vec3(local, 1.0f);
        corners.push_back(at.canvas->toScreen({c.x, c.y}));
    }
    return corners;
}

// Every race mode on screens of many shapes (wide, classic, square, a phone held upright): each row
// the board shows lies whole on the screen once the grid is built.
TEST(RankBoard, EveryShownRowIsWholeOnScreenInEveryModeAndScreenShape) {
    const glm::ivec2 screens[] = {{1280, 720}, {2340, 1080}, {960, 720}, {1024, 1024}, {720, 1280}};
    for (int mode : {1, 2, 3}) {
        for (glm::ivec2 size : screens) {
            SCOPED_TRACE("mode " + std::to_string(mode) + ", " + std::to_string(size.x) + " x " +
                         std::to_string(size.y));
            PlayRace p;
            eng::Renderer::current()->resize(size.x, size.y);
            p.race(test::Mode(mode), 1);
            p.frames(2);
            int shown = 0;
            for (auto& slot : SlotsHolder::_instance->slotsHolder) {
                const eng::SceneObject& row = slot->object();
                if (!row.activeInHierarchy()) continue;
                ++shown;
                for (glm::vec2 c : screenCorners(row)) {
                    EXPECT_GE(c.x, 0.0f) << row.name;
                    EXPECT_LE(c.x, float(size.x)) << row.name;
                    EXPECT_GE(c.y, 0.0f) << row.name;
                    EXPECT_LE(c.y, float(size.y)) << row.name;
                }
            }
            EXPECT_EQ(shown, int(p.race().allRacers.size()));
        }
    }
    eng::Screen::setSize(1280, 720);
}

}  // namespace
