#pragma once
#include "bike/ButtonHolders.h"
#include "engine/core/Behaviour.h"

/// On an on-screen control: shows it in the control set in use (the buttons, unless the joystick set
/// is chosen) and, on a button, grows it from its resting size 0.8 to 1 while a finger or key holds it.
class JoyStickTest : public eng::Behaviour {
    ENGINE_BEHAVIOUR(JoyStickTest)
public:
    /// Which set is shown: the joystick objects when true, the buttons when false.
    static inline bool joystickActivated = false;
    /// This object belongs to the joystick set (and has no press feedback).
    bool isJouStick = false;
    /// Shown in both sets: its activity is left as the scene gives it.
    bool isNone = false;

    void onCreate() override;
    void onTouchDown() override;
    void onTouchUp() override;
    /// A button hidden while held comes back at its resting size, with nothing holding it.
    void onDeactivate() override;

    void inspect(eng::Inspector& in) override {
        in("isJouStick", isJouStick);
        in("isNone", isNone);
    }
    static void describe(eng::TypeBuilder<JoyStickTest>& t) {
        t.statics([](eng::Inspector& in) { in("joystickActivated", joystickActivated); });
    }

private:
    ButtonHolders holders_;
};
