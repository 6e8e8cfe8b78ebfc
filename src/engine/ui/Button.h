#pragma once
// A pressable interface element. A press and release over it runs its on-click bindings in order;
// while `interactable` is false it refuses presses (no tint, no click). The target graphic (the first
// graphic on the same object unless set) is tinted while pressed or disabled.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/FoundBehaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/ClickBinding.h"

namespace eng {

class Graphic;

class Button : public Behaviour {
    ENGINE_BEHAVIOUR(Button)
public:
    bool interactable = true;
    std::vector<ClickBinding> onClick;
    Handle<Graphic> targetGraphic;
    Color pressedTint = Color(0.78f, 0.78f, 0.78f, 1.0f);
    Color disabledTint = Color(0.6f, 0.6f, 0.6f, 0.75f);

    /// Adds a binding; returns *this for chaining.
    Button& addOnClick(ClickBinding b);
    /// Whether it accepts presses now (interactable, active and enabled).
    bool accepts() const;
    /// Runs the on-click bindings when it accepts presses; returns whether it did.
    bool click();
    bool pressed() const { return pressed_; }
    /// How many times the bindings ran (for scripts and tests).
    int clickCount() const { return clicks_; }

    void onPointerDown() override;
    void onPointerUp() override;
    void onLateFrame() override;
    void onDeactivate() override;
    void inspect(Inspector& in) override;

private:
    Graphic* graphic() const;
    void refreshTint();
    // The object's own graphic, kept: every button asks for it every frame.
    mutable FoundBehaviour<Graphic> ownGraphic_;
    bool pressed_ = false;
    int clicks_ = 0;
};

}  // namespace eng
