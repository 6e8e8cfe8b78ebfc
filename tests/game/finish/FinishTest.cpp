#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "../RaceFixture.h"
#include "audio/AudioClipManager.h"
#include "bike/DirtBikeController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/render/ScrollingTexture.h"
#include "race/BikeManDetails.h"
#include "race/GameManager.h"
#include "race/LevelCompleteTrigger.h"
#include "race/RaceManager.h"
#include "race/RouteMap.h"

using test::Mode;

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

/// A race held at its start; the test puts bikes across the finish line by moving them there.
class Finish : public ::testing::Test {
protected:
    /// With `holdRiders` the computer riders do not drive (their branch is switched off).
    void begin(Mode mode, bool holdRiders = false) {
        run.race(mode, 1, 0);
        run.d().frames(3);
        gm = GameManager::_instance.get();
        race = RaceManager::_instance.get();
        page = run.engine().world().create("RaceCompletePage");
        page->setActive(false);
        gm->raceCompletePage = page;
        player = gm->currentPlayerBike.get();
        finishLine = run.engine().world().find("FinishLine");
        ASSERT_NE(finishLine, nullptr);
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
    /// Moves a bike's whole rig (wheels too) onto the finish line and lets the physics see it.
    void cross(eng::SceneObject* bike) {
        glm::vec3 p = bike->position();
        bike->translate({finishLine->position().x - p.x, 0.5f, 0});
        steps(2);
    }
    eng::NullAudioBackend* audio() { return eng::AudioSystem::of(run.engine()).nullBackend(); }
    size_t winCuePlays() {
        auto* clips = AudioClipManager::Instance();
        auto& cue = clips->Sounds[3];  // the race-won cue
        size_t n = 0;
        for (auto& p : audio()->plays()) n += p.clip == cue->name();
        return n;
    }
    glm::vec3 camera() { return run.engine().world().findWithTag("MainCamera")->position(); }

    test::GameRun run;
    GameManager* gm = nullptr;
    RaceManager* race = nullptr;
    eng::SceneObject* page = nullptr;
    eng::SceneObject* player = nullptr;
    eng::SceneObject* finishLine = nullptr;
};

TEST_F(Finish, EveryRacerIsEnteredInOrderWithItsTimeAndFrozen) {
    begin(Mode::sixPlayers);
    steps(100);
    cross(rider(2));
    steps(25);
    cross(rider(0));
    const auto& names = race->rank;
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], rider(2)->get<BikeManDetails>()->name);
    EXPECT_EQ(names[1], rider(0)->get<BikeManDetails>()->name);
    ASSERT_EQ(race->racersTimeOfComplete.size(), 2u);
    EXPECT_NEAR(race->racersTimeOfComplete[0], 2.04f, 0.03f);
    EXPECT_NEAR(race->racersTimeOfComplete[1] - race->racersTimeOfComplete[0], 0.54f, 0.03f);
    EXPECT_TRUE(race->isRaceEnd);
    auto* t = LevelCompleteTrigger::_instance.get();
    EXPECT_EQ(t->triggeredCount, 2);
    EXPECT_EQ(t->myRank, 0) << "the player has not finished";
    auto* first = rider(2)->get<DirtBikeController>();
    EXPECT_FALSE(first->enableControlls);
    EXPECT_TRUE(first->reachedFinish);
    EXPECT_TRUE(rider(2)->get<BikeManDetails>()->stopCurrentTime);
    const float clock = rider(2)->get<BikeManDetails>()->currentTime;
    steps(50);
    EXPECT_EQ(rider(2)->get<BikeManDetails>()->currentTime, clock) << "its clock stopped";
    EXPECT_TRUE(first->isFreez);
    // Rolling back over the line does not enter it again.
    cross(rider(2));
    EXPECT_EQ(race->rank.size(), 2u);
}

/// (riders across the line before the player, the player's rank)
class FinishRank : public Finish, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(FinishRank, ThePlayersRankCountsItselfAndTheRidersAhead) {
    auto [ahead, rank] = GetParam();
    begin(Mode::sixPlayers);
    for (int k = 0; k < ahead; ++k) cross(rider(k));
    cross(player);
    EXPECT_EQ(LevelCompleteTrigger::_instance->myRank, rank);
    cross(rider(4));
    EXPECT_EQ(LevelCompleteTrigger::_instance->myRank, rank) << "set once";
}
INSTANTIATE_TEST_SUITE_P(FirstAndThird, FinishRank, ::testing::Values(std::pair{0, 1}, std::pair{2, 3}));

TEST_F(Finish, AComputerRidersFinishLeavesCameraPageAndSoundAlone) {
    begin(Mode::twoPlayers);
    steps(30);
    const glm::vec3 cam = camera();
    cross(rider(0));
    steps(80);
    EXPECT_NEAR(glm::distance(camera(), cam), 0, 1e-3) << "the camera still follows the standing player";
    EXPECT_FALSE(page->activeSelf());
    EXPECT_EQ(winCuePlays(), 0u);
    EXPECT_EQ(race->rank.size(), 1u);
}

TEST_F(Finish, ThePlayersFinishGlidesTheCameraPlaysTheWinAndOpensThePageASecondLater) {
    begin(Mode::twoPlayers);
    auto* ads = run.engine().world().create("AdManager")->add<fake::AdManager>();
    cross(rider(0));
    steps(10);
    ASSERT_EQ(winCuePlays(), 0u);
    // The player finishes last, and the win cue plays all the same.
    glm::vec3 p = player->position();
    player->translate({finishLine->position().x - p.x, 0.5f, 0});
    int entered = -1;
    for (int s = 0; s < 5 && entered < 0; ++s) {
        steps(1);
        if (race->rank.size() == 2) entered = s;
    }
    ASSERT_GE(entered, 0);
    EXPECT_EQ(LevelCompleteTrigger::_instance->myRank, 2);
    EXPECT_EQ(winCuePlays(), 1u);
    EXPECT_FALSE(eng::SoundPlayer::music().musicSource()->isPlaying()) << "the race music stopped";
    for (auto& e : LevelCompleteTrigger::_instance->particleEffs) EXPECT_TRUE(e->activeSelf());
    // 49 more steps make 0.98 s after the entry: the page is still closed.
    steps(49);
    EXPECT_FALSE(page->activeSelf());
    EXPECT_EQ(ads->interstitials, 0);
    steps(2);
    EXPECT_TRUE(page->activeSelf()) << "open 1 s after the player's entry";
    EXPECT_EQ(ads->interstitials, 1);
    EXPECT_FALSE(player->get<DirtBikeController>()->UICamera->object().activeInHierarchy()) << "controls gone";
    // The camera has reached the finish view and stays there.
    glm::vec3 view = LevelCompleteTrigger::_instance->finishCamPos->position();
    EXPECT_NEAR(glm::distance(camera(), view), 0, 1e-3);
    steps(60);
    EXPECT_NEAR(glm::distance(camera(), view), 0, 1e-3);
    EXPECT_EQ(winCuePlays(), 1u);
}

TEST_F(Finish, RouteMarkersRunFromTheStartMarkToTheFinishMark) {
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

TEST_F(Finish, TheMapStandsStillInTheOneRacerMode) {
    begin(Mode::onePlayer);
    steps(20);
    auto* map = run.engine().world().findOfType<RouteMap>();
    EXPECT_EQ(map->Aicar_1_TotalDis, 0);
    const float x0 = map->Bar_Player_Car->position().x;
    player->translate({300, 10, 0});
    steps(10);
    EXPECT_EQ(map->Bar_Player_Car->position().x, x0);
}

TEST_F(Finish, TheFinishRibbonScrollsWithTheClock) {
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
