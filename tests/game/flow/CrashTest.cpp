/*
 * Wrecks bikes and follows them until they ride again: the flying wreck, the resetting indicator,
 * the camera, and the bike's return to where it crashed. Some tests call the player's DestroyOnce
 * or DestroyBike directly, while others turn a bike over so that its sensors touch the ground. The
 * player is wrecked and reset after 4.5 s, whereas a computer rider is only lifted and set
 * upright. Tests run between frames and cannot see the order of events inside one, so two small
 * behaviours placed in the world record that for them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "FlowRun.h"
#include "audio/AudioClipManager.h"
#include "bike/AiCollisionTest.h"
#include "bike/BikeCollisionTest.h"
#include "bike/SmoothFollow.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/render/Drawable.h"
#include "engine/render/PoseBlend.h"

namespace {

using test::FlowRun;
using test::Mode;

/// Notes the bike's root pose in the late frame update right after its reset (timed calls run just
/// before the late frame updates, and no physics step lies between).
class ResetWatcher : public eng::Behaviour {
    ENGINE_BEHAVIOUR(ResetWatcher)
public:
    // Not owned; has to be set before the next frame, since onLateFrame() uses it unchecked.
    DirtBikeController* bike = nullptr;
    bool was = false;
    bool seen = false;
    glm::vec3 position{0.0f}, angles{0.0f};
    double at = 0;
    void onLateFrame() override {
        // Catches the change of isDestroy from true to false: `was` holds the value from the frame
        // before. `seen` keeps the first reset, so a later one cannot overwrite the record.
        if (was && !bike->isDestroy && !seen) {
            seen = true;
            position = bike->object().position();
            angles = bike->object().eulerAngles();
            at = eng::engine().time().time();
        }
        was = bike->isDestroy;
    }
};

/// Records, per frame, how far the bike's root moved between the frame updates and the late frame
/// updates (the routine pass lies between them) and the frame its sensor first fired.
class LiftRecorder : public eng::Behaviour {
    ENGINE_BEHAVIOUR(LiftRecorder)
public:
    // Both pointers have to be set before the next frame runs, as onFrame() reads through them
    // unchecked.
    eng::SceneObject* bike = nullptr;
    BikeCollisionTest* sensor = nullptr;
    int frame = 0, firedAt = -1;
    float yFrame = 0;
    std::vector<std::pair<int, float>> lifts;
    void onFrame() override {
        ++frame;
        yFrame = bike->position().y;
        // Latched at the first contact, because the sensor is re-armed later and its flag would
        // then be lost.
        if (firedAt < 0 && sensor->isCollided) firedAt = frame;
    }
    void onLateFrame() override {
        // An exact comparison with zero works because both heights are read within one frame, with
        // no physics between them. Ordinary riding thus adds no entry, and a lift adds its full
        // height.
        float d = bike->position().y - yFrame;
        if (d != 0.0f) lifts.emplace_back(frame, d);
    }
};

/// Puts a bike upside down with its head sensor just at the ground's surface.
void flipOntoGround(FlowRun& f, DirtBikeController& bike) {
    glm::vec3 p = bike.object().position();
    bike.object().setPosition({p.x, f.groundAt(p.x) + 1.3f, p.z});
    bike.object().setEulerAngles({0, 0, 180});
}

size_t rootsNamed(eng::World& w, const std::string& name) {
    size_t n = 0;
    // A root that is destroyed but still listed is not counted.
    for (auto& r : w.roots()) n += r->name == name && r->alive();
    return n;
}

TEST(Crash, WreckFliesRestsShowsTheIndicatorAndTheBikeIsBackUprightWhereItCrashed) {
    FlowRun f;
    f.race(Mode::onePlayer);
    f.steps(2);
    f.start();
    auto& bike = f.player();
    bike.object().setPosition({100, f.groundAt(100) + 0.9f, 0});
    // Thirty steps, 0.6 s, let the bike drop the short way and come to rest, so that the heights
    // noted below are those of a standing bike.
    f.steps(30);
    // Held during the whole crash, so the drift check shows that a wrecked bike ignores the
    // throttle.
    f.keyDown("RightArrow");
    auto* watcher = f.run.engine().world().create("Watcher")->add<ResetWatcher>();
    watcher->bike = &bike;
    auto& rig = *f.run.engine().world().findOfType<SmoothFollow>();
    auto* dummy = bike.dummyChar.get();
    auto& indicator = *f.gm().resettingImg;

    const glm::vec3 crashedAt = bike.bikeBody->position();
    // The body and the chassis root have different positions. The reset is compared with the body
    // for x and z, but with the chassis for its standing height.
    const glm::vec3 chassisAt = bike.object().position();  // standing on its wheels
    ASSERT_NEAR(crashedAt.x, 100, 0.5);
    bike.DestroyOnce();
    // From here until() counts from the crash instead of the load.
    f.t0 = f.now();
    EXPECT_EQ(bike.bikeDestroyPos, crashedAt);
    EXPECT_TRUE(bike.blastEff);
    EXPECT_FALSE(bike.bikeBody->activeSelf());
    EXPECT_FALSE(bike.bikeManChar->activeSelf());
    EXPECT_TRUE(dummy->activeSelf());
    EXPECT_EQ(dummy->parent(), nullptr) << "the dummy stays where the rider fell";
    for (auto* wheel : {bike.frontwheel.get(), bike.backwheel.get()})
        for (auto* d : wheel->object().child(0)->getAll<eng::Drawable>()) EXPECT_FALSE(d->enabled());
    const glm::vec3 dummyAt = dummy->position();

    struct Check {
        double at;
        bool flying, indicator, riding;
    };
    float drifted = 0;
    // The rows come in pairs around each change: the flight ends at 0.5, the indicator shows from
    // 2.5, and the bike is back at 4.5.
    const Check timeline[] = {{0.46, true, false, false}, {0.54, false, false, false}, {2.46, false, false, false},
                              {2.54, false, true, false}, {4.46, false, true, false},  {4.54, false, false, true}};
    for (const auto& c : timeline) {
        SCOPED_TRACE("t = " + std::to_string(c.at));
        f.until(c.at);
        EXPECT_EQ(bike.blastEff, c.flying);
        EXPECT_EQ(indicator.activeSelf(), c.indicator);
        EXPECT_EQ(bike.bikeBody->activeSelf(), c.riding);
        EXPECT_EQ(dummy->activeSelf(), !c.riding);
        if (!c.riding) {
            // The camera rides with the wreck where it is drawn, and the dummy lies still.
            auto* wreck = bike.instantiatedBikeBody.get();
            ASSERT_NE(wreck, nullptr);
            EXPECT_EQ(rig.playerBike.get(), wreck);
            EXPECT_NEAR(rig.object().position().x, eng::PoseBlend::drawnPosition(*wreck).x, 1e-4);
            EXPECT_NEAR(rig.object().position().y, eng::PoseBlend::drawnPosition(*wreck).y + 5, 1e-4);
            EXPECT_EQ(dummy->position(), dummyAt);
            // Keeps the largest distance over all rows, so that a chassis which moved and came
            // back would be noticed too.
            drifted = std::max(drifted, glm::length(bike.object().position() - chassisAt));
        }
    }
    EXPECT_LT(drifted, 0.01f) << "the hidden chassis neither drives nor drifts during the crash";
    ASSERT_TRUE(watcher->seen);
    // The 0.03 allows for the reset falling on a frame boundary, with frames 0.02 s apart.
    EXPECT_NEAR(watcher->at - f.t0, 4.5, 0.03);
    // Back at the crash, standing on the track as it stood before.
    EXPECT_EQ(watcher->position.x, crashedAt.x);
    EXPECT_EQ(watcher->position.z, crashedAt.z);
    EXPECT_NEAR(watcher->position.y, chassisAt.y, 0.1f);
    EXPECT_EQ(watcher->angles, glm::vec3(0, 0, 0));
    EXPECT_EQ(rig.playerBike.get(), &bike.object());
    f.steps(3);
    EXPECT_NEAR(rig.object().position().x, eng::PoseBlend::drawnPosition(bike.object()).x, 1e-4);
    EXPECT_FALSE(bike.instantiatedBikeBody) << "the wreck pieces are gone";
    EXPECT_FALSE(bike.wheel1);
    EXPECT_FALSE(bike.wheel2);
    EXPECT_FALSE(bike.isDestroy);
    for (auto* wheel : {bike.frontwheel.get(), bike.backwheel.get()})
        for (auto* d : wheel->object().child(0)->getAll<eng::Drawable>()) EXPECT_TRUE(d->enabled());
}

TEST(Crash, ASecondWreckBeforeTheResetRemovesTheFirstWrecksPieces) {
    FlowRun f;
    f.race(Mode::onePlayer);
    f.steps(2);
    f.start();
    f.steps(10);
    auto& bike = f.player();
    auto& w = f.run.engine().world();
    bike.DestroyBike();
    f.t0 = f.now();
    // Copied before the second wreck, which puts its own pieces into the bike's handles. A handle
    // turns false once its object is destroyed, so these can be tested safely afterwards.
    eng::Handle<eng::SceneObject> first[3] = {bike.instantiatedBikeBody, bike.wheel1, bike.wheel2};
    // One second in, well before the reset at 4.5 s, so the first pieces are still there when the
    // second wreck begins.
    f.until(1.0);
    bike.DestroyBike();
    f.step();
    for (auto& piece : first) EXPECT_FALSE(piece) << "an earlier piece was left in the world";
    ASSERT_TRUE(bike.instantiatedBikeBody);
    for (const char* name : {"BikeBody", "FrontWheel", "RearWheel"}) EXPECT_EQ(rootsNamed(w, name), 1u) << name;
    // The second set is whole and visible even though the bike's own parts are hidden.
    std::vector<eng::Drawable*> drawings;
    bike.wheel1->getAllInChildren(drawings, true);
    ASSERT_FALSE(drawings.empty());
    for (auto* d : drawings) EXPECT_TRUE(d->enabled());
    EXPECT_TRUE(bike.instantiatedBikeBody->activeSelf());
    EXPECT_NE(bike.instantiatedBikeBody->childNamed("Explosion"), nullptr) << "the flame burns on the new wreck";
    // The second wreck came at 1.0, so its reset falls at about 5.5, and by 6.0 both sets have to
    // be gone.
    f.until(6.0);
    for (const char* name : {"BikeBody", "FrontWheel", "RearWheel", "Explosion"})
        EXPECT_EQ(rootsNamed(w, name), 0u) << name;
    EXPECT_TRUE(bike.bikeBody->activeSelf());
}

struct SensorCase {
    const char* name;
    bool finished;
};

TEST(Crash, HeadSensorWrecksThePlayerOncePerRaceWithTheCrashSoundAndNeverAfterTheFinish) {
    for (const SensorCase& c : {SensorCase{"racing", false}, SensorCase{"after the finish", true}}) {
        SCOPED_TRACE(c.name);
        FlowRun f;
        f.race(Mode::onePlayer);
        f.steps(2);
        f.start();
        f.steps(10);
        auto& bike = f.player();
        bike.reachedFinish = c.finished;
        // The top sensor would also wreck an overturned bike, and the head sensor's part could not
        // be told apart.
        bike.object().findPath("TopSensor")->get<AiCollisionTest>()->setEnabled(false);
        auto& head = *bike.object().findPath("HeadSensor")->get<BikeCollisionTest>();
        auto* records = eng::AudioSystem::of(f.run.engine()).nullBackend();
        const std::string crash = AudioClipManager::Instance()->Sounds[5]->name();
        // Counts since the race was loaded, not since the last contact, so a second crash sound
        // would raise it to 2.
        auto crashes = [&] {
            size_t n = 0;
            for (auto& p : records->plays()) n += p.clip == crash;
            return n;
        };
        for (int contact = 0; contact < 2; ++contact) {
            SCOPED_TRACE("contact " + std::to_string(contact));
            flipOntoGround(f, bike);
            // Where no wreck is due, the condition never holds and the full 30 frames run; the
            // result is therefore ignored and the checks below decide.
            f.stepUntil([&] { return head.isCollided && bike.instantiatedBikeBody; }, 30);
            EXPECT_TRUE(head.isCollided);
            // While racing, the first contact wrecks the bike and plays the sound; the second does
            // neither, so the count stays at 1. After the finish there is no wreck and the count
            // stays at 0.
            const bool wrecks = !c.finished && contact == 0;
            EXPECT_EQ(bool(bike.instantiatedBikeBody), wrecks);
            EXPECT_EQ(crashes(), !c.finished ? 1u : 0u);
            // 300 frames are 6 s, and the reset comes 4.5 s after the wreck.
            f.steps(300);  // past the reset
            EXPECT_FALSE(bike.instantiatedBikeBody);
        }
    }
}

TEST(Crash, TopSensorWrecksThePlayerAtEveryNewContactAndNeverAComputerRider) {
    FlowRun f;
    f.race(Mode::twoPlayers);
    f.steps(2);
    f.start();
    f.steps(10);
    auto& bike = f.player();
    for (int contact = 0; contact < 2; ++contact) {
        SCOPED_TRACE("contact " + std::to_string(contact));
        flipOntoGround(f, bike);
        EXPECT_TRUE(f.stepUntil([&] { return bool(bike.instantiatedBikeBody); }, 60));
        f.steps(300);
    }
    auto& rider = f.rider(0);
    // The head sensor would lift the rider and set it upright, ending the top sensor's contact
    // before it could be judged.
    rider.object().findPath("HeadSensor")->get<BikeCollisionTest>()->setEnabled(false);
    flipOntoGround(f, rider);
    f.steps(60);
    EXPECT_FALSE(rider.instantiatedBikeBody);
    EXPECT_FALSE(rider.blastEff);
}

TEST(Crash, AComputerRiderIsLiftedByExactlyTwoUnitsOnTheNextFrameAndAgainLater) {
    FlowRun f;
    f.race(Mode::twoPlayers);
    f.steps(2);
    f.start();
    f.steps(10);
    auto& rider = f.rider(0);
    auto* sensor = rider.object().findPath("HeadSensor")->get<BikeCollisionTest>();
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE("lift " + std::to_string(time));
        // A new recorder for each round starts with no contact and an empty list, so the second
        // lift is judged by itself.
        auto* rec = f.run.engine().world().create("Recorder")->add<LiftRecorder>();
        rec->bike = &rider.object();
        rec->sensor = sensor;
        flipOntoGround(f, rider);
        f.steps(10);
        ASSERT_GE(rec->firedAt, 1);
        ASSERT_EQ(rec->lifts.size(), 1u);
        EXPECT_EQ(rec->lifts[0].first, rec->firedAt + 1) << "lifted on the frame after the contact";
        EXPECT_NEAR(rec->lifts[0].second, 2.0f, 1e-5);
        EXPECT_FALSE(sensor->isCollided) << "re-armed";
        glm::vec3 e = rider.object().eulerAngles();
        // Takes the shorter way round to upright: a lean of 350 degrees counts as 10.
        EXPECT_LT(std::min(e.z, 360 - e.z), 20.0f) << "set upright";
        EXPECT_FALSE(rider.instantiatedBikeBody) << "a computer rider is never wrecked";
        f.run.engine().world().destroy(&rec->object());
        // The rider gets 2.4 s to come down and ride on before it is turned over again.
        f.steps(120);
    }
}

TEST(Crash, CameraFollowerSitsFiveAboveAndFiveInFrontOfTheBike) {
    FlowRun f;
    f.race(Mode::onePlayer);
    f.steps(10);  // the follower starts after 0.1 s
    auto& rig = *f.run.engine().world().findOfType<SmoothFollow>();
    ASSERT_TRUE(rig.setPlyaerBike);
    f.gm().currentPlayerBike->setPosition({100, 3, 0});
    // At 0.001 s the frame is too short for a 0.02 s physics step. The follower then sits at (100,
    // 3 + 5, 0 - 5), which is (100, 8, -5).
    f.run.engine().frame(0.001);  // no physics step: the bike stays where it was put
    EXPECT_EQ(rig.object().position(), glm::vec3(100, 8, -5));
}

}  // namespace
