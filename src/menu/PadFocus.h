#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"

/// A pad's way through the interface, and the keyboard's: while a pad is connected, or once an arrow
/// key was pressed (until the next touch or click), a frame marks one button (`focused`); the d-pad,
/// the left stick or the arrow keys move it to the nearest button in that direction, and A (or Enter,
/// while the keyboard's frame shows) presses it through the interface's own press and release (the
/// same feedback, bindings and dispatch delay as a click). On a slider left and right move its value
/// (eng::Slider::Nudge), up and down the focus. Pages that answer Enter themselves (the help
/// card, the profile page, the result page) leave it to the frame while it shows (`takesEnter`).
/// On the menu canvas (`pages`) the buttons are those of the page drawn on top (and of the overlay
/// page on it, such as the profile page); elsewhere those under this object. Going back (B) is the
/// page's own business (BackKey, the race's pause).
class PadFocus : public eng::Behaviour {
    ENGINE_BEHAVIOUR(PadFocus)
public:
    /// The frame drawn around the focused button; a direct child of this object, its last one.
    eng::Handle<eng::SceneObject> frame;
    eng::Handle<eng::Button> focused;
    /// Where the focus starts when it lands on a page that holds this button; elsewhere it starts on
    /// the page's largest button (the main one: PLAY, RESUME).
    eng::Handle<eng::Button> preferred;
    /// Focus among the top page's buttons (the menu canvas), not among every button below.
    bool pages = false;
    /// How far the frame stands out around its button, in design units.
    float margin = 8;
    static constexpr const char* kEnterKey = "Return";
    /// The arrow keys brought the frame up (a touch or click takes it away again).
    bool keyboard = false;

    void onFrame() override;
    void onDeactivate() override;

    /// Moves the focus toward (dx, dy) on screen (x right, y up): to the button whose centre lies that
    /// way with the least distance plus twice its sideways offset. False when none lies that way.
    bool Move(int dx, int dy);
    /// The buttons the focus may land on now, in tree order.
    std::vector<eng::Button*> candidates();
    /// Whether Enter on the page of `o` is the frame's to press: a focus on `o` or above it shows the
    /// keyboard's frame on a button. A page's own Enter stands aside then, so one Enter is one press.
    static bool takesEnter(const eng::SceneObject& o);

    void inspect(eng::Inspector& in) override;

private:
    void placeFrame();
    eng::Button* firstFocus(const std::vector<eng::Button*>& list) const;
    eng::SceneObject* scope();
    int stickX_ = 0, stickY_ = 0;  // the stick's direction last frame (a push moves once)
    eng::Handle<eng::SceneObject> pressed_;  // the element A went down on
};
