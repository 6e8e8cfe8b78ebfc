#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>
#include <utility>

#include "../PlayRace.h"
#include "audio/AudioClipManager.h"
#include "bike/DirtBikeController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/render/ScrollingTexture.h"
#include "race/BikeManDetails.h"
#include "race/GameManager.h"
#include "race/LevelCompleteTrigger.h"
#include "race/RaceAutopilot.h"
#include "race/RaceManager.h"
#include "race/RouteMap.h"

namespace fake {
/// Stands in for the advertising service: counts the interstitials asked for.
class AdManager : public eng::Behaviour {
    ENGINE_BEHAVIOUR(AdManager)
public:
    int interstitials = 0;
    void ShowInterstitial() { ++interstitials; }
    static void describe(eng::TypeBuilder<AdManager>& t) { t.op("ShowInterstitial", &AdManager::ShowInterstitial); }
};
}  // namespace fake

namespace {

using test::Mode;
using test::PlayRace;

eng::NullAudioBackend* audio(PlayRace& p) { return eng::AudioSystem::of(p.run.engine()).nullBackend(); }
size_t winCuePlays(PlayRace& p) {
    const std::string cue = AudioClipManager::Instance()->Sounds[3]->name();  // the race-won cue
    size_t n = 0;
    for (auto& play : audio(p)->plays()) n += play.clip == cue;
    return n;
}
glm::vec3 camera(PlayRace& p) { return p.run.engine().world().findWithTag("MainCamera")->position(); }

/// What the finish order looked like at each entry, noted in the frame the entry was made.
struct Entry {
    std::string name;
    float recorded, clock, x;
    int frame;
};

/// Watches the finish order grow while the race is played.
struct FinishWatch {
    std::vector<Entry> entries;
    int frame = 0;
    void look(PlayRace& p) {
        ++frame;
        auto& race = p.race();
        while (entries.size() < race.rank.size()) {
            const size_t i = entries.size();
            for (auto& bike : race.allRacers) {
                auto* d = bike->get<BikeManDetails>();
                if (d->name != race.rank[i]) continue;
                entries.push_back({d->name, race.racersTimeOfComplete[i], d->currentTime, bike->position().x, frame});
            }
        }
    }
};

// Six racers ride level 1 to the end, the player with the throttle held: each is entered once, as it
// rides into the finish volume, with the time on its clock, and is held there.
TEST(Finish, EveryRacerRidingInIsEnteredOnceInOrderWithItsTimeAndFrozen) {
    PlayRace p;
    p.race(test::Mode::sixPlayers, 1);
    p.keyDown("RightArrow");
    p.untilStart();
    FinishWatch w;
    p.watch([&] { w.look(p); });
    const float lineX = p.finishX();
    ASSERT_TRUE(p.playUntil([&] { return p.race().rank.size() == 6; }, 150)) << p.race().rank.size() << " finished";
    p.advance(2);
    ASSERT_EQ(w.entries.size(), 6u);
    std::set<std::string> names;
    for (size_t i = 0; i < w.entries.size(); ++i) {
        const Entry& e = w.entries[i];
        SCOPED_TRACE(e.name);
        names.insert(e.name);
        EXPECT_NEAR(e.x, lineX, 1.5f) << "entered where the line is";
        EXPECT_EQ(e.recorded, e.clock) << "the time on its clock";
        if (i > 0) {
            EXPECT_GE(e.recorded, w.entries[i - 1].recorded);
        }
    }
    EXPECT_EQ(names.size(), 6u) << "each racer once";
    EXPECT_TRUE(p.race().isRaceEnd);
    EXPECT_EQ(LevelCompleteTrigger::_instance->triggeredCount, 6);
    for (auto& bike : p.race().allRacers) {
        auto* d = bike->get<BikeManDetails>();
        auto* c = bike->get<DirtBikeController>();
        SCOPED_TRACE(d->name);
        EXPECT_FALSE(c->enableControlls);
        EXPECT_TRUE(c->reachedFinish);
        EXPECT_TRUE(d->stopCurrentTime);
        EXPECT_TRUE(c->isFreez);
        const float x = bike->position().x, clock = d->currentTime;
        p.advance(0.5);
        EXPECT_NEAR(bike->position().x, x, 0.01f) << "held in x";
        EXPECT_EQ(d->currentTime, clock) << "its clock stopped";
    }
}

/// (mode, riders the player lets pass before riding over the line, the player's rank)
class FinishRank : public ::testing::TestWithParam<std::tuple<Mode, int, int>> {};

TEST_P(FinishRank, ThePlayersRankCountsItselfAndTheRidersAhead) {
    // The lambdas below capture a plain copy: clang-tidy's clang 14 cannot capture a structured binding.
    const auto& [mode, letPassParam, rank] = GetParam();
    const int letPass = letPassParam;
    PlayRace p;
    p.race(test::Mode(mode), 1);
    // Only the riders the player lets pass ride; the rest stay on the grid (the field is close, and
    // which riders pass in the seconds the player takes from its stop to the line is the field's).
    auto& riders = p.race().currentAiBikes;
    for (size_t k = size_t(letPass); k < riders.size(); ++k) riders[k]->get<DirtBikeController>()->aiCrashed = true;
    p.untilStart();
    auto& me = p.player();
    const float lineX = p.finishX();
    size_t aheadAtEntry = 0;
    // Ridden as a player keeps it level over the jumps (a bike never leant lands badly and falls behind).
    RaceAutopilot pilot(p.d());
    bool riding = true;
    p.watch([&] {
        if (riding) pilot.step();
        if (!aheadAtEntry && p.finished(me)) aheadAtEntry = p.race().rank.size();
    });
    if (letPass > 0) {
        // Ride up to the line, stop short of it until enough riders have passed, then ride over.
        ASSERT_TRUE(p.playUntil(
            [&] { return me.object().position().x > lineX - 25 || int(p.race().rank.size()) >= letPass; }, 120));
        riding = false;
        pilot.releaseAll();
        bool braking = false;
        ASSERT_TRUE(p.playUntil(
            [&] {
                const bool rolling = me.body->velocity().x > 0.3f;
                if (rolling != braking) {
                    std::string err;
                    braking = rolling;
                    braking ? p.d().keyDown("LeftArrow", err) : p.d().keyUp("LeftArrow", err);
                }
                return int(p.race().rank.size()) >= letPass;
            },
            120));
        if (braking) p.keyUp("LeftArrow");
        riding = true;
    }
    ASSERT_TRUE(p.playUntil([&] { return p.finished(me); }, 120)) << "the player at x " << me.object().position().x;
    EXPECT_EQ(LevelCompleteTrigger::_instance->myRank, int(aheadAtEntry)) << "its own entry and those before";
    EXPECT_EQ(LevelCompleteTrigger::_instance->myRank, rank);
    p.playUntil([&] { return p.race().rank.size() == p.race().allRacers.size(); }, 60);
    EXPECT_EQ(LevelCompleteTrigger::_instance->myRank, rank) << "set once";
}
INSTANTIATE_TEST_SUITE_P(FirstAndThird, FinishRank,
                         ::testing::Values(std::tuple{Mode::twoPlayers, 0, 1}, std::tuple{Mode::fourPlayers, 2, 3}));

TEST(Finish, AComputerRidersFinishLeavesCameraPageAndSoundAlone) {
    PlayRace p;
    p.race(test::Mode::twoPlayers, 1);
    p.untilStart();  // the player stays at the start
    ASSERT_TRUE(p.playUntil([&] { return p.finished(p.rider(0)); }, 150));
    const glm::vec3 cam = camera(p);
    p.advance(2);
    EXPECT_NEAR(glm::distance(camera(p), cam), 0, 1e-3) << "the camera still follows the standing player";
    EXPECT_FALSE(p.gm().raceCompletePage->activeSelf());
    EXPECT_EQ(winCuePlays(p), 0u);
    EXPECT_EQ(p.race().rank.size(), 1u);
    EXPECT_EQ(LevelCompleteTrigger::_instance->myRank, 0) << "the player has not finished";
}

TEST(Finish, ThePlayersFinishGlidesTheCameraPlaysTheWinAndOpensThePageASecondLater) {
    PlayRace p;
    p.race(test::Mode::twoPlayers, 1);
    auto* ads = p.run.engine().world().create("AdManager")->add<fake::AdManager>();
    p.untilStart();
    // The player waits for the rider to finish, then rides to the line and finishes last; the win
    // cue plays all the same.
    ASSERT_TRUE(p.playUntil([&] { return p.finished(p.rider(0)); }, 150));
    ASSERT_EQ(winCuePlays(p), 0u);
    p.keyDown("RightArrow");
    auto& me = p.player();
    ASSERT_TRUE(p.playUntil([&] { return p.finished(me); }, 150));
    EXPECT_EQ(LevelCompleteTrigger::_instance->myRank, 2);
    EXPECT_EQ(winCuePlays(p), 1u);
    EXPECT_FALSE(eng::SoundPlayer::music().musicSource()->isPlaying()) << "the race music stopped";
    for (auto& e : LevelCompleteTrigger::_instance->particleEffs) EXPECT_TRUE(e->activeSelf());
    auto* page = p.gm().raceCompletePage.get();
    p.frames(58);
    EXPECT_FALSE(page->activeSelf()) << "still closed 58 frames after the entry";
    EXPECT_EQ(ads->interstitials, 0);
    p.frames(4);
    EXPECT_TRUE(page->activeSelf()) << "open 1 s after the player's entry";
    EXPECT_EQ(ads->interstitials, 1);
    EXPECT_FALSE(me.UICamera->object().activeInHierarchy()) << "controls gone";
    // The camera has reached the finish view and stays there.
    glm::vec3 view = LevelCompleteTrigger::_instance->finishCamPos->position();
    EXPECT_NEAR(glm::distance(camera(p), view), 0, 1e-3);
    p.advance(1);
    EXPECT_NEAR(glm::distance(camera(p), view), 0, 1e-3);
    EXPECT_EQ(winCuePlays(p), 1u);
    EXPECT_TRUE(me.bikeBody->activeInHierarchy()) << "the bike came through the line whole";
    EXPECT_FALSE(me.instantiatedBikeBody);
}

/// A race held at its start, for the route map and the ribbon.
class FinishScenery : public ::testing::Test {
protected:
    /// With `holdRiders` the computer riders do not drive (their branch is switched off).
    void begin(Mode mode, bool holdRiders = false) {
        run.race(mode, 1, 0);
        run.d().frames(3);
        race = RaceManager::_instance.get();
        player = GameManager::_instance->currentPlayerBike.get();
        if (holdRiders)
            for (auto& r : race->currentAiBikes) r->get<DirtBikeController>()->aiCrashed = true;
        steps(20);
        race->StartRace();
        steps(2);
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) run.engine().frame(0.02);
    }
    eng::SceneObject* rider(int k) { return race->currentAiBikes[size_t(k)].get(); }

    test::GameRun run;
    RaceManager* race = nullptr;
    eng::SceneObject* player = nullptr;
};

TEST_F(FinishScenery, RouteMarkersRunFromTheStartMarkToTheFinishMark) {
    begin(Mode::sixPlayers, true);  // the map measured its start distances 0.2 s after its first frame
    auto* map = run.engine().world().findOfType<RouteMap>();
    ASSERT_NE(map, nullptr);
    ASSERT_GT(map->Aicar_1_TotalDis, 0);
    const float sx = map->Bar_Start->position().x, fx = map->Bar_Finish->position().x;
    ASSERT_GT(fx - sx, 100);
    EXPECT_NEAR(map->Bar_Player_Car->position().x, sx, 0.5f) << "the player is where it started";
    EXPECT_NEAR(map->Bar_AI_car_1[4]->position().x, sx, 0.5f) << "the last rider gave the scale";
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(map->Bar_AI_car_1[size_t(k)]->activeSelf());
    // A rider put on the finish object (depth too) shows at the finish mark.
    auto* finishObject = map->GameFinish.get();
    ASSERT_NE(finishObject, nullptr);
    rider(1)->setPosition(finishObject->position() + glm::vec3(0, 0.6f, 0));
    run.engine().frame(0.02);
    EXPECT_NEAR(map->Bar_AI_car_1[1]->position().x, fx, 2.0f);
    player->setPosition(finishObject->position() + glm::vec3(0, 0.6f, 0));
    run.engine().frame(0.02);
    EXPECT_NEAR(map->Bar_Player_Car->position().x, fx, 2.0f);
}

TEST_F(FinishScenery, TheMapStandsStillInTheOneRacerMode) {
    begin(Mode::onePlayer);
    steps(20);
    auto* map = run.engine().world().findOfType<RouteMap>();
    EXPECT_EQ(map->Aicar_1_TotalDis, 0);
    const float x0 = map->Bar_Player_Car->position().x;
    player->translate({300, 10, 0});
    steps(10);
    EXPECT_EQ(map->Bar_Player_Car->position().x, x0);
}

TEST_F(FinishScenery, TheFinishRibbonScrollsWithTheClock) {
    begin(Mode::twoPlayers);
    auto* ribbon = run.engine().world().find("FinishRibbon");
    ASSERT_NE(ribbon, nullptr);
    steps(37);
    auto* strip = ribbon->get<eng::ScrollingTexture>();
    double expect = run.engine().time().time() * -0.5;
    expect -= std::floor(expect);
    EXPECT_NEAR(strip->textureOffset.x, float(expect), 1e-4);
    EXPECT_EQ(strip->textureOffset.y, 0);
}

}  // namespace
