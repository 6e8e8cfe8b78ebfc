#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

/// Scrolls a strip of cards sideways inside the element it sits on (the level page's view): dragged
/// by a finger or the mouse (a drag that goes further than a tap takes the press from the card under
/// it, so letting go opens nothing), turned by the mouse wheel over it (a notch is a card: toward you
/// the list moves on to later cards), and following the pad's or the arrow keys' focus frame so the
/// framed card is in the middle (and its neighbours on screen, where the frame can go next). The strip
/// never leaves the view: its left edge stays at the view's and its right edge at the screen's.
class LevelListScroller : public eng::Behaviour {
    ENGINE_BEHAVIOUR(LevelListScroller)
public:
    /// The strip it scrolls (its x is the scroll; 0 shows its start). The page switches it.
    eng::Handle<eng::SceneObject> content;
    /// Design units one wheel notch scrolls.
    float wheelStep = 220;
    /// How far (screen pixels) a touch moves before it is a drag rather than a tap.
    float dragStart = 12;
    /// A drag is under way.
    bool dragging = false;

    void onFrame() override;
    void onDeactivate() override;

    /// The lowest x the strip may take: the view shows its end then (0 when it fits).
    float lowest() const;
    /// Scrolls at once to `x`, kept within the ends.
    void ScrollTo(float x);

    void inspect(eng::Inspector& in) override;

private:
    void follow();
    int touch_ = -1;  // the touch that may drag; -1: none
    float travelled_ = 0;  // screen pixels since it went down
    float target_ = 0;  // where a wheel turn or the focus is heading
    bool gliding_ = false;
    eng::Handle<eng::SceneObject> framed_;  // the card the focus frame was on last frame
};
