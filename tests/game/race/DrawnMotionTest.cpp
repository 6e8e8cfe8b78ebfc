// The race as the eye sees it: at 60 and at 144 frames a second every moving body is drawn somewhere
// new in every frame, the player's bike at full speed on the flat moves an even step each frame, and
// the race camera follows the bike where it is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../PlayRace.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/RigidBody2D.h"
#include "engine/render/PoseBlend.h"

namespace {

struct Case {
    const char* name;
    double frameTime;
};

TEST(DrawnMotion, NoMovingBodyRepeatsItsDrawnPoseAndTheBikeStepsEvenly) {
    for (Case c : {Case{"60 Hz", 1.0 / 60.0}, Case{"144 Hz", 0.006944}}) {
        SCOPED_TRACE(c.name);
        test::PlayRace p;
        p.race(test::Mode::onePlayer, 1);
        p.untilStart();
        p.keyDown("RightArrow");
        auto frame = [&] { p.run.app().frame(c.frameTime); };
        // Three seconds of throttle: at the speed cap on level 1's flat first stretch.
        for (int i = 0; i < int(3.0 / c.frameTime); ++i) frame();
        eng::SceneObject& bike = p.player().object();
        eng::SceneObject* rig = p.run.engine().world().find("CameraRig");
        ASSERT_NE(rig, nullptr);

        auto moving = [] {
            std::vector<eng::RigidBody2D*> out;
            for (auto* b : eng::Physics2D::current()->bodies())
                if (auto s = b->stepPoses(); s && b->bodyType != eng::BodyType2D::Static) out.push_back(b);
            return out;
        };
        std::vector<float> steps;
        float lastX = eng::PoseBlend::drawnPosition(bike).x;
        int simulatedRepeats = 0;
        for (int i = 0; i < int(0.5 / c.frameTime); ++i) {
            std::vector<std::pair<eng::RigidBody2D*, glm::vec3>> before;
            for (auto* b : moving()) before.emplace_back(b, eng::PoseBlend::drawnPosition(b->object()));
            const float simulatedX = bike.position().x;
            frame();
            for (auto& [b, was] : before) {
                auto s = b->stepPoses();
                if (!s || s->fromPosition == s->toPosition) continue;  // stood still in its latest step
                EXPECT_NE(eng::PoseBlend::drawnPosition(b->object()), was) << b->object().path() << ", frame " << i;
            }
            simulatedRepeats += bike.position().x == simulatedX;
            const float x = eng::PoseBlend::drawnPosition(bike).x;
            steps.push_back(x - lastX);
            lastX = x;
            EXPECT_FLOAT_EQ(rig->position().x, x) << "the camera follows the drawn bike, frame " << i;
        }
        // Without the blend the picture stands still in some frames (one in six at 60 Hz).
        EXPECT_GT(simulatedRepeats, 0);
        const auto [lo, hi] = std::minmax_element(steps.begin(), steps.end());
        EXPECT_GT(*lo, 0.0f);
        EXPECT_LE(*hi, *lo * 1.1f) << "steps from " << *lo << " to " << *hi;
    }
}

}  // namespace
