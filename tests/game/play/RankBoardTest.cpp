#include <gtest/gtest.h>

#include "PlayRace.h"
#include "engine/ui/Image.h"
#include "race/RankManager.h"

namespace {

using test::PlayRace;

// Thirty seconds of a six-racer race with the throttle held, the board looked at after every frame
// (so right after each of its updates): the one highlighted row is the row that names the player.
TEST(RankBoard, TheHighlightIsOnThePlayersRowAfterEveryUpdate) {
    PlayRace p;
    p.race(3, 1);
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
            if (!wrong++) firstWrong = "at " + std::to_string(p.now()) + " s the player is in row " + std::to_string(named);
        }
    });
    p.advance(30);
    EXPECT_EQ(frames, 1800);
    EXPECT_EQ(wrong, 0) << firstWrong;
    EXPECT_GT(rowsThePlayerHeld, 1) << "the player's place never changed, so the race showed nothing";
}

}  // namespace
