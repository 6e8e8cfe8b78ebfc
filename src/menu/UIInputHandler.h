#pragma once
#include <deque>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/tween/Easing.h"

/// The button dispatcher: a named button passes its name to `StringName`, which gives press feedback
/// at once (the button shrinks to 0.8 and back, the click sound) and runs the name's action 0.4 s
/// later (`ButtonClick`). Presses less than 0.4 s apart each run their own name, in press order.
class UIInputHandler : public eng::Behaviour {
    ENGINE_BEHAVIOUR(UIInputHandler)
public:
    static inline eng::InstanceRef<UIInputHandler> _instance;
    /// The button pressed last.
    eng::Handle<eng::SceneObject> buttonObject;
    eng::Ease effectType = eng::Ease::OutBack;
    /// The name passed by the button pressed last.
    std::string buttonName;

    static constexpr double kDispatchDelay = 0.4;
    static constexpr double kPressTime = 0.05;
    static constexpr double kReleaseAfter = 0.1;
    static constexpr float kPressedScale = 0.8f;
    static constexpr int kStoreVideoCoins = 2500;

    void onFirstFrame() override { _instance = this; }

    /// Press feedback now, the action of `name` after kDispatchDelay seconds of game time.
    void StringName(const std::string& name);
    /// Shrinks the button pressed last (unscaled time); it is restored kReleaseAfter seconds later.
    void ButtonDownAnim();
    /// Restores the oldest button still shrunk by a press.
    void ButtonUpAnim();
    /// Runs the action of the oldest name waiting (or of `buttonName` when none waits).
    void ButtonClick();
    /// The store's rewarded video has paid: 2500 coins, and the reward code back to 0.
    void addvideocoins();

    /// Runs the action of `name` at once: a button a page registered with the page switcher, else one
    /// of the dispatcher's own names; names without an action do nothing.
    static void Dispatch(const std::string& name);

    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<UIInputHandler>& t);

private:
    std::deque<std::string> names_;
    std::deque<eng::Handle<eng::SceneObject>> pressed_;
};
