#include "menu/UIInputHandler.h"

#include <functional>
#include <map>

#include "audio/AudioClipManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "ads/AdManagerCall.h"
#include "menu/PageHandler.h"
#include "menu/StorePage.h"
#include "race/GameManager.h"

namespace {

void ads(const char* op, const char* name) {
    if (!AdManagerCall::Call(op)) eng::log().info("button \"{}\": no advertising service in this run", name);
}

using Action = std::function<void()>;

// The names that belong to no page: the race's home, the ad calls and the press-only buttons. A page's
// own buttons are registered with the page switcher by the page's builder (PageHandler::Page).
const std::map<std::string, Action>& actions() {
    static const std::map<std::string, Action> table = {
        {"Rate", [] { ads("RateUS", "Rate"); }},
        {"MoreGames", [] { ads("Morregames", "MoreGames"); }},
        {"WatchVideo200", [] { AdManagerCall::ShowRewarded(RewardCode::storeCoins, "store's free-coins"); }},
        {"Home", GameManager::GoHome},
        // Buttons that only give the press feedback.
        {"Achievement", {}},
        {"FreeGift", {}},
        {"Share", {}},
        {"GShare", {}},
        {"LeaderBoard", {}},
        {"PromoCode", {}},
        {"LevelComplete", {}},
        {"LevelFail", {}},
        {"AddMoney", {}},
    };
    return table;
}

}  // namespace

void UIInputHandler::StringName(const std::string& name) {
    buttonName = name;
    names_.push_back(name);
    invoke("ButtonClick", kDispatchDelay);
    buttonObject = eng::EventSystem::selected();
    ButtonDownAnim();
    if (auto* clips = AudioClipManager::Instance()) clips->Play(AudioClipManager::MenuSounds::Button);
}

void UIInputHandler::ButtonDownAnim() {
    if (auto* b = buttonObject.get())
        eng::Tweens::scaleTo(*b, {kPressedScale, kPressedScale, 1}, kPressTime,
                             {.ease = effectType, .ignoreTimeScale = true, .axes = eng::Axis::XY});
    pressed_.push_back(buttonObject);
    invoke("ButtonUpAnim", kReleaseAfter);
}

void UIInputHandler::ButtonUpAnim() {
    // Each press restores its own button: with one "last button" a quick second press on another
    // button would leave the first one shrunk.
    eng::Handle<eng::SceneObject> b = buttonObject;
    if (!pressed_.empty()) {
        b = pressed_.front();
        pressed_.pop_front();
    }
    if (auto* o = b.get())
        eng::Tweens::scaleTo(*o, {1, 1, 1}, 0, {.ease = effectType, .ignoreTimeScale = true, .axes = eng::Axis::XY});
}

void UIInputHandler::ButtonClick() {
    std::string name = buttonName;
    if (!names_.empty()) {
        name = std::move(names_.front());
        names_.pop_front();
    }
    Dispatch(name);
}

void UIInputHandler::Dispatch(const std::string& name) {
    // The pages' own buttons first: each page registered them with the page switcher.
    if (PageHandler::_instance.exists() && PageHandler::_instance->press(name)) return;
    const auto& table = actions();
    auto it = table.find(name);
    if (it != table.end() && it->second) it->second();
}

void UIInputHandler::addvideocoins() {
    StorePage::AddCoins(kStoreVideoCoins);
    AdManagerCall::SetRewardCode(RewardCode::none);
}

void UIInputHandler::inspect(eng::Inspector& in) {
    in("buttonObject", buttonObject);
    in("effectType", effectType);
    in("buttonName", buttonName);
}

void UIInputHandler::describe(eng::TypeBuilder<UIInputHandler>& t) {
    t.op("StringName", &UIInputHandler::StringName);
    t.op("ButtonDownAnim", &UIInputHandler::ButtonDownAnim);
    t.op("ButtonUpAnim", &UIInputHandler::ButtonUpAnim);
    t.op("ButtonClick", &UIInputHandler::ButtonClick);
    t.op("addvideocoins", &UIInputHandler::addvideocoins);
    t.statics([](eng::Inspector& in) { in("_instance", _instance); });
}
