#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

/// The start scene's splash: the title art stays 3 s, then gives way to the welcome bonus.
class XMLMenu : public eng::Behaviour {
    ENGINE_BEHAVIOUR(XMLMenu)
public:
    static constexpr double kSplashTime = 3.0;
    eng::Handle<eng::SceneObject> splashimage;

    void onFirstFrame() override { startRoutine(CloseSplashscreen()); }
    /// The menu scene after 0.1 s.
    void CallClosebutton();

    void inspect(eng::Inspector& in) override { in("splashimage", splashimage); }
    static void describe(eng::TypeBuilder<XMLMenu>& t) { t.op("CallClosebutton", &XMLMenu::CallClosebutton); }

private:
    eng::Routine CloseSplashscreen();
    eng::Routine LoadMenu();
};
