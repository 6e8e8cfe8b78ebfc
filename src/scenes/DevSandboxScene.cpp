#include "scenes/DevSandboxScene.h"

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "dev/FrameRateCounter.h"
#include "dev/RandomDrawTester.h"

namespace scenes {

void buildDevSandbox() {
    auto& w = eng::engine().world();
    auto* cam = w.create("Main Camera");
    cam->tag = "MainCamera";
    cam->setPosition({0, 2, -10});
    cam->add<eng::Camera>();
    auto* aids = w.create("DevAids");
    aids->add<FrameRateCounter>();
    auto* tester = w.create("RandomTester", aids);
    tester->add<RandomDrawTester>();
}

}  // namespace scenes
