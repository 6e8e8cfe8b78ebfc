/*
 * Starts races in the real game scene through a test driver and compares the resulting grid, rank
 * board, labels and scenery with what the mode, level and seed call for. A typical test builds a
 * GameRun, requests a race and steps at least one frame, since the level, the bikes and the grid
 * do not exist before that. State is then read through the managers' shared instances or through
 * the driver's text paths. Those instances belong to the race now running, so each case builds its
 * own GameRun and looks them up again. Clocks need a further step, the StartRace call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "../RaceFixture.h"
#include "bike/DirtBikeController.h"
#include "bike/RiderPace.h"
#include "engine/render/PolygonRenderer.h"
#include "engine/ui/Image.h"
#include "lobby/Multiplayerpage.h"
#include "race/BikeManDetails.h"
#include "race/GameManager.h"
#include "race/Level_Details.h"
#include "race/RaceManager.h"
#include "race/RankManager.h"
#include "race/SlotsHolder.h"

namespace {

using test::GameRun;
using test::Mode;

// What one mode should produce. The riders are the computer's alone, so the field has one racer
// more.
struct GridCase {
    Mode mode;
    int riders;
    int boardMoves;  // -1 left, 0 not moved, 1 right
    int slotsShown;
};

// The player is the reference point: riders and start stands are measured from the player's bike
// and stand, so the test does not depend on where a level places its start.
TEST(RaceSetup, GridGatesAndBoardFollowTheMode) {
    const GridCase cases[] = {{Mode::onePlayer, 0, 0, 2},
                              {Mode::twoPlayers, 1, -1, 2},
                              {Mode::fourPlayers, 3, 0, 4},
                              {Mode::sixPlayers, 5, 1, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(int(c.mode)));
        GameRun run;
        run.race(c.mode);
        auto* rm = RaceManager::_instance.get();
        // Read before the first frame, because setting up the grid is what moves the board.
        float boardX0 = rm->slotsParent->localPosition().x;
        run.d().frames(1);  // first frame: level and bike, then the grid from the timed call
        auto* gm = GameManager::_instance.get();
        ASSERT_EQ(int(rm->currentAiBikes.size()), c.riders);
        ASSERT_EQ(int(rm->allRacers.size()), c.riders + 1);
        EXPECT_EQ(rm->allRacers[0].get(), gm->currentPlayerBike.get());
        const glm::vec3 P = gm->currentPlayerBike->position();
        const glm::vec3 S = gm->startStand->position();
        // A solo race still has its one start stand, so there the count is not the number of
        // riders.
        ASSERT_EQ(int(gm->startStandList.size()), c.mode == Mode::onePlayer ? 1 : c.riders);
        for (int k = 0; k < c.riders; ++k) {
            glm::vec3 q = rm->currentAiBikes[size_t(k)]->position();
            EXPECT_NEAR(q.x, P.x, 1e-3);
            // Racers line up in depth, 2 units apart: the fifth rider of the six-racer grid stands
            // at P.z + 10. The equal x above means that nobody starts ahead along the track.
            EXPECT_NEAR(q.z, P.z + 2.0f * float(k + 1), 1e-4);
            EXPECT_NEAR(gm->startStandList[size_t(k)]->position().z, S.z + 2.0f * float(k + 1), 1e-4);
        }
        // The two-racer board moves left and the six-racer board right; where each lands on the
        // screen is checked by the rank board's own tests.
        const float boardX = rm->slotsParent->localPosition().x;
        // Reduces the shift to its direction. An untouched board keeps exactly the same x, so
        // comparing floats directly works here.
        const int moved = boardX < boardX0 ? -1 : boardX > boardX0 ? 1 : 0;
        EXPECT_EQ(moved, c.boardMoves);
        int shown = 0;
        for (auto& s : SlotsHolder::_instance->slotsHolder) shown += s->object().activeSelf();
        EXPECT_EQ(shown, c.slotsShown);
    }
}

// Levels 3 and 4 sit on either side of the step from easy to medium, and 10 and 11 on either side
// of the step from hard to extrahard. The change from medium to hard is only known to fall after 4
// and by 10.
TEST(RaceSetup, TwoRacerRivalSkillFollowsTheLevel) {
    const std::pair<int, DirtBikeController::Difficulty> cases[] = {{3, DirtBikeController::Difficulty::easy},
                                                                    {4, DirtBikeController::Difficulty::medium},
                                                                    {10, DirtBikeController::Difficulty::hard},
                                                                    {11, DirtBikeController::Difficulty::extrahard}};
    for (auto [level, want] : cases) {
        GameRun run;
        run.race(Mode::twoPlayers, level);
        run.d().frames(1);
        // The driver prints the enum as its name, so the expected value is looked up by using the
        // enumerator as an index into the list of names.
        EXPECT_EQ(run.d().get("RaceManager.currentAiBikes[0]@DirtBikeController.difficulty").print(),
                  enumNames(want)[size_t(want)])
            << "level " << level;
    }
}

// Each computer rider rides at its template's pace times the level's in the four- and six-rider
// fields (the lone rival of two at its skill alone), moved by at most 1 % by the race's seed: two seeds
// race differently, one seed always alike.
TEST(RaceSetup, RiderPaceFollowsTemplateLevelAndSeed) {
    struct Grid {
        std::vector<float> pace, damping;
    };
    // Runs one race, tests each rider's pace against its base and returns the paces in grid order.
    // They are copied out because the run ends with this function.
    auto grid = [](uint64_t seed, Mode mode, int level) {
        GameRun run(seed);
        run.race(mode, level);
        run.d().frames(1);
        Grid g;
        const float levelPace = GameManager::_instance->myLevel->get<Level_Details>()->fieldPace;
        for (auto& rider : RaceManager::_instance->currentAiBikes) {
            auto* p = rider->get<RiderPace>();
            auto* bike = rider->get<DirtBikeController>();
            // With a template pace of 1.1 on a level of pace 0.9 the base is 0.99. The seed may
            // move that by 1 %, and the tolerance of 0.0101 leaves a little room for rounding.
            const float base = mode == Mode::twoPlayers ? 1.0f : p->fieldPace * levelPace;
            EXPECT_NEAR(p->pace / base, 1.0f, 0.0101f) << "seed " << seed;
            // Pace acts through the wheels: damping is divided by it, so a rider at pace 1.01 has
            // about 1 % less damping and rolls more freely.
            EXPECT_FLOAT_EQ(bike->frontwheel->angularDamping, p->wheelDamping / p->pace);
            EXPECT_FLOAT_EQ(bike->backwheel->angularDamping, p->wheelDamping / p->pace);
            g.pace.push_back(p->pace);
        }
        return g;
    };
    for (auto [mode, level] :
         {std::pair{Mode::sixPlayers, 14}, std::pair{Mode::fourPlayers, 2}, std::pair{Mode::twoPlayers, 7}}) {
        // The same seed is run twice and must give identical floats. For different seeds it is
        // enough that one rider differs.
        const Grid a = grid(1, mode, level), again = grid(1, mode, level), b = grid(2, mode, level);
        // Without this, two empty grids would count as racing alike.
        ASSERT_EQ(a.pace.size(), size_t(GameManager::RiderCount(mode)));
        EXPECT_EQ(a.pace, again.pace) << "a seed races alike";
        EXPECT_NE(a.pace, b.pace) << "two seeds do not";
    }
}

TEST(RaceSetup, StandaloneNamesIconsAndStartingBoard) {
    GameRun run;
    run.race(Mode::sixPlayers, 2, 4);
    run.d().frames(1);
    auto& d = run.d();
    // print() keeps the quotes around a text value while text() returns it bare, which is why the
    // two expectations are written differently.
    EXPECT_EQ(d.get("GameManager.currentPlayerBike:name").print(), "\"PlayerBike4\"");
    EXPECT_EQ(d.text("GameManager.myLevel:name"), "Level2");
    const char* names[] = {"Varok", "teluk", "zorvik", "brisco", "pelko", "wendrup"};
    for (int i = 0; i < 6; ++i) {
        // The player is racer 0, and the board lists the field in grid order with places counted
        // from 1 before the race has started.
        EXPECT_EQ(d.text("RaceManager.allRacers[" + std::to_string(i) + "]@BikeManDetails.name"), names[i]);
        EXPECT_EQ(d.text("RankManager.txtRanks[" + std::to_string(i) + "]:text"),
                  std::to_string(i + 1) + " . " + names[i]);
    }
    auto* rm = RaceManager::_instance.get();
    EXPECT_EQ(rm->allRacers[0]->get<BikeManDetails>()->icon, rm->aiIcons[9]);
    // Computer riders sit one place later among all racers than in their own lists: racer 3 is the
    // third of them and takes icon 2, and racer 1 takes the first distance text.
    EXPECT_EQ(rm->allRacers[3]->get<BikeManDetails>()->icon, rm->aiIcons[2]);
    EXPECT_EQ(rm->allRacers[1]->get<BikeManDetails>()->distanceTxt.get(), rm->distanceTxt[0].get());
}

TEST(RaceSetup, FromTheMenuRidersTakeLobbyNamesAndAShortLobbyFallsBack) {
    // Five names fill all the computer places in a six-racer field. With two, racers 1 and 2 get
    // opp0 and opp1, and from racer 3 on the built-in names apply.
    for (int lobbySize : {5, 2}) {
        GameRun run;
        // The lobby's request: its opponents and the stored player name.
        RaceRequest asked;
        asked.source = RaceRequest::Source::menu;
        asked.mode = Mode::sixPlayers;
        asked.playerName = "Ana";
        for (int k = 0; k < lobbySize; ++k) asked.opponentNames.push_back("opp" + std::to_string(k));
        // The request has to be in place before the race is started below.
        RaceRequest::pending() = asked;
        run.race(Mode::sixPlayers);
        run.d().frames(1);
        auto& d = run.d();
        EXPECT_EQ(d.text("RaceManager.allRacers[0]@BikeManDetails.name"), "Ana");
        EXPECT_EQ(d.text("RaceManager.allRacers[1]@BikeManDetails.name"), "opp0");
        // A rider the lobby did not name takes its built-in name.
        EXPECT_EQ(d.text("RaceManager.allRacers[3]@BikeManDetails.name"), lobbySize == 5 ? "opp2" : "brisco");
        EXPECT_EQ(d.text("RaceManager.allRacers[5]@BikeManDetails.name"), lobbySize == 5 ? "opp4" : "wendrup");
    }
}

TEST(Standings, BoardOrdersByDistanceWithStableTiesAndHighlightsThePlayer) {
    GameRun run;
    run.race(Mode::fourPlayers);
    run.d().frames(1);
    auto* rank = RankManager::instance.get();
    // Drops the race's own entries so that only the ones made here are ranked. No frame runs until
    // the race is started further down, so each SetRank must rewrite the rows by itself.
    rank->players.clear();
    rank->SetRank({"b", 10, 0});
    rank->SetRank({"a", 5, 0});
    rank->SetRank({"c", 10, 0});
    rank->SetRank({"b", 10, 0});  // replaced in place: keeps its first place among equals
    EXPECT_EQ(rank->txtRanks[0]->text, "1 . a");
    EXPECT_EQ(rank->txtRanks[1]->text, "2 . b");
    EXPECT_EQ(rank->txtRanks[2]->text, "3 . c");
    // Rows follow a change of places, and one written over is put right by the next update.
    rank->txtRanks[1]->text = "stale";
    // A smaller distance ranks higher, so going from 5 to 20 sends "a" from first to last, while
    // "b" and "c", level at 10, keep their order.
    rank->SetRank({"a", 20, 0});
    EXPECT_EQ(rank->txtRanks[0]->text, "1 . b");
    EXPECT_EQ(rank->txtRanks[1]->text, "2 . c");
    EXPECT_EQ(rank->txtRanks[2]->text, "3 . a");
    rank->txtRanks[0]->text = "stale";
    // Entering the same value again changes no place, yet the row must be rewritten. An update
    // that skipped work merely because the order was unchanged would leave "stale" on the board.
    rank->SetRank({"a", 20, 0});
    EXPECT_EQ(rank->txtRanks[0]->text, "1 . b");
    EXPECT_EQ(Player({"x", 1.5f, 0}).ToString(), "1.5__x");
    // Standings entered together read as entered one by one.
    rank->players.clear();
    // The repeated "b" must replace the earlier one within the same batch too, or it would take up
    // a row of its own.
    rank->SetRanks({{"b", 10, 0}, {"a", 5, 0}, {"c", 10, 0}, {"b", 10, 0}});
    EXPECT_EQ(rank->txtRanks[0]->text, "1 . a");
    EXPECT_EQ(rank->txtRanks[1]->text, "2 . b");
    EXPECT_EQ(rank->txtRanks[2]->text, "3 . c");
    rank->txtRanks[2]->text = "kept";
    rank->SetRanks({});  // nothing entered: nothing written
    EXPECT_EQ(rank->txtRanks[2]->text, "kept");

    // At the start racers share x and y: the depth offsets order the board, player first.
    rank->players.clear();
    std::string err;
    ASSERT_TRUE(run.d().call("RaceManager.StartRace", {}, err)) << err;
    run.d().frames(2);
    EXPECT_EQ(rank->txtRanks[0]->text, "1 . Varok");
    EXPECT_EQ(rank->txtRanks[3]->text, "4 . brisco");
    // The row's colour is on the image of the text's parent, not on the text. The player's row is
    // green and the next one black.
    auto bg = [&](int j) { return rank->txtRanks[size_t(j)]->owner()->parent()->get<eng::Image>()->color; };
    EXPECT_EQ(bg(0), eng::Color::bytes(8, 100, 0, 255));
    EXPECT_EQ(bg(1), eng::Color::bytes(0, 0, 0, 255));
}

TEST(Standings, DistanceLabelsShowWholeUnitsAndClocksRunFromTheStart) {
    EXPECT_EQ(BikeManDetails::DistanceLabel("teluk", 152.6f), "teluk : 153");
    EXPECT_EQ(BikeManDetails::DistanceLabel("teluk", 152.4f), "teluk : 152");
    GameRun run;
    run.race(Mode::twoPlayers);
    // Several frames pass before the start so that a clock running too early would show.
    run.d().frames(3);
    auto* player = GameManager::_instance->currentPlayerBike->get<BikeManDetails>();
    EXPECT_EQ(player->currentTime, 0) << "nothing runs before the start";
    std::string err;
    ASSERT_TRUE(run.d().call("RaceManager.StartRace", {}, err)) << err;
    run.d().advance(1.0);
    EXPECT_NEAR(player->currentTime, 1.0, 0.05);
    EXPECT_EQ(player->distanceTxt->text, BikeManDetails::DistanceLabel("Varok", player->distance));
    // The distance is what remains to the finish, so it is still large one second into the race.
    EXPECT_GT(player->distance, 900);

    // The label follows the distance, a new name and a text written over it, frame by frame.
    ASSERT_TRUE(run.d().hold("ForwardInput", err)) << err;
    // A copy is needed, since the label's text changes in place while the bike rides on.
    const std::string before = player->distanceTxt->text;
    run.d().advance(1.0);
    EXPECT_NE(player->distanceTxt->text, before);
    EXPECT_EQ(player->distanceTxt->text, BikeManDetails::DistanceLabel("Varok", player->distance));
    player->name = "Renamed";
    run.d().frames(1);
    EXPECT_EQ(player->distanceTxt->text, BikeManDetails::DistanceLabel("Renamed", player->distance));
    player->distanceTxt->text = "stale";
    run.d().frames(1);
    EXPECT_EQ(player->distanceTxt->text, BikeManDetails::DistanceLabel("Renamed", player->distance));
}

TEST(RaceSetup, ABrokenDataFileStopsTheStartWithOneMessageNamingFileAndField) {
    namespace fs = std::filesystem;
    fs::path assets = fs::temp_directory_path() / ("dirtrush-broken-" + std::to_string(::getpid()));
    // Copying onto existing files is an error without an overwrite option, and a failed ASSERT
    // below would leave the folder behind for a later process with the same id.
    fs::remove_all(assets);
    fs::copy(DR_ASSETS_DIR, assets, fs::copy_options::recursive);
    {
        // Only this file differs from the shipped assets. Its one bike lacks a price and there are
        // no riders, yet a single message is expected, the one about the number of bikes.
        std::ofstream(assets / "bikes" / "bikes.json") << R"({"bikes": [{"name": "x"}], "riders": []})";
        GameRun run(1, assets);
        std::string err;
        // Loading reports success even though the scene could not be built; the failure is read
        // from sceneError() instead.
        ASSERT_TRUE(run.d().load("GameScene", err)) << err;
        EXPECT_EQ(run.engine().sceneError(),
                  (assets / "bikes" / "bikes.json").string() + ": bikes: the garage holds exactly 10 bikes, got 1");
        EXPECT_TRUE(run.engine().world().roots().empty()) << "nothing half-built is left";
    }
    // The run ended with the block above, so it no longer uses the folder when it is deleted.
    fs::remove_all(assets);
}

TEST(Themes, SnowLevelsShowFallingSnowAndOthersNever) {
    // The first level of each theme: (1 - 1) / 5 = 0 for desert, 5 / 5 = 1 for jungle and 10 / 5 =
    // 2 for snow.
    for (int level : {1, 6, 11}) {
        GameRun run;
        run.race(Mode::onePlayer, level);
        run.d().frames(2);
        auto* gm = GameManager::_instance.get();
        EXPECT_EQ(gm->snowParticleEffect->activeSelf(), level == 11);
        EXPECT_EQ(gm->snowTheme->activeSelf(), level == 11);
        EXPECT_EQ(gm->greenTheme->activeSelf(), level == 6);
        EXPECT_EQ(gm->desertTheme->activeSelf(), level == 1);
    }
}

// The scenery reaches past both ends of the level being raced, and no farther than its own margins:
// a long level elsewhere in the list does not make every race draw its backdrop.
TEST(Themes, TheSceneryIsAsLongAsTheRacedLevel) {
    for (int level : {1, 5, 15}) {
        GameRun run;
        run.race(Mode::onePlayer, level);
        run.d().frames(2);
        auto* gm = GameManager::_instance.get();
        ASSERT_TRUE(Level_Details::_instance.exists());
        const float end = Level_Details::_instance->trackEnd;
        ASSERT_GT(end, 800.0f);
        // Levels 1 and 5 are both desert, so two choices cover the three levels.
        eng::SceneObject* theme = level == 15 ? gm->snowTheme.get() : gm->desertTheme.get();
        std::vector<eng::PolygonRenderer*> parts;
        theme->getAllInChildren(parts);
        ASSERT_FALSE(parts.empty());
        // Reversed extremes, so the first point sets both bounds.
        float lo = 1e9f, hi = -1e9f;
        for (auto* p : parts)
            for (const glm::vec3& q : p->points) {
                // The points are local to their object and must be brought into world space before
                // they can be compared with the track's end.
                const float x = p->object().transformPoint(q).x;
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
        EXPECT_LT(lo, -120.0f) << "level " << level;
        // For a track ending at 1000, the scenery has to stop somewhere between 1120 and 1400.
        EXPECT_GT(hi, end + 120.0f) << "level " << level;
        EXPECT_LT(hi, end + 400.0f) << "level " << level;
    }
}

}  // namespace
