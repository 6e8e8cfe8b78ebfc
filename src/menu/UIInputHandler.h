#pragma once
#include <deque>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/tween/Easing.h"

/// The button dispatcher: a named button passes its name to `StringName`, which gives press feedback
/// at once (the button shrinks to 0.8 and back, the click sound) and runs the name's action 0.4 s
/// later (`ButtonClick`). Presses less than 0.4 s apart each run their own name, in press order. In the
/// menu a press acts only if the page it was made on is still on top when it comes due.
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
    /// Whether `name` has an entry: a page's registered button or one of the dispatcher's own names
    /// (a press-only name counts). Unknown names still do nothing when pressed.
    static bool Answers(const std::string& name);
    /// Whether `name` only gives the press feedback (the dispatcher's table holds it without an action):
    /// no shown button may carry such a name.
    static bool FeedbackOnly(const std::string& name);

    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<UIInputHandler>& t);

private:
    /// A press waiting for its dispatch, with the page on top when it was made (with a page switcher).
    struct Press {
        std::string name;
        eng::Handle<eng::SceneObject> page;
        bool onPage = false;
    };
    std::deque<Press> names_;
    std::deque<eng::Handle<eng::SceneObject>> pressed_;
};
