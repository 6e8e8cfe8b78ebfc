#pragma once
#include "engine/core/Behaviour.h"

/// Desktop habit: Escape (or a pad's B) goes back one page. On the interface canvas it looks at the page drawn on
/// top (the last active child of its object that fills it) and presses that page's back button
/// (an object named "BackButton", "Back" or "BackBtn"), exactly as a click would; a page without one
/// (the main menu) ignores the key.
class BackKey : public eng::Behaviour {
    ENGINE_BEHAVIOUR(BackKey)
public:
    static constexpr const char* kKey = "Escape";
    static constexpr const char* kBackButtons[3] = {"BackButton", "Back", "BackBtn"};

    void onFrame() override;
    /// Presses the top page's back button; false when that page has none that accepts presses.
    bool Back();
    /// The page drawn on top among `canvas`'s children, or within it the overlay page drawn on top
    /// of it that holds buttons (the profile page over the main menu); nullptr when no page shows.
    static eng::SceneObject* topPage(eng::SceneObject& canvas);
    static void describe(eng::TypeBuilder<BackKey>& t) { t.op("Back", &BackKey::Back); }
};
