#include "menu/ButtonNames.h"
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
        {ButtonNames::rate, [] { ads("RateUS", ButtonNames::rate); }},
        {ButtonNames::moreGames, [] { ads("Morregames", ButtonNames::moreGames); }},
        {ButtonNames::watchVideo200, [] { AdManagerCall::ShowRewarded(RewardCode::storeCoins, "store's free-coins"); }},
        {ButtonNames::home, GameManager::GoHome},
        // Buttons that only give the press feedback.
        {ButtonNames::freeGift, {}},
        {ButtonNames::share, {}},
        {ButtonNames::gShare, {}},
        {ButtonNames::promoCode, {}},
        {ButtonNames::levelComplete, {}},
        {ButtonNames::levelFail, {}},
        {ButtonNames::addMoney, {}},
    };
    return table;
}

}  // namespace

void UIInputHandler::StringName(const std::string& name) {
    buttonName = name;
    Press press{name, {}, PageHandler::_instance.exists()};
    if (press.onPage) press.page = PageHandler::_instance->topPage();
    names_.push_back(std::move(press));
    invoke(&UIInputHandler::ButtonClick, kDispatchDelay);
    buttonObject = eng::EventSystem::selected();
    ButtonDownAnim();
    if (auto* clips = AudioClipManager::Instance()) clips->Play(AudioClipManager::MenuSounds::Button);
}

void UIInputHandler::ButtonDownAnim() {
    if (auto* b = buttonObject.get())
        eng::Tweens::scaleTo(*b, {kPressedScale, kPressedScale, 1}, kPressTime,
                             {.ease = effectType, .ignoreTimeScale = true, .axes = eng::Axis::XY});
    pressed_.push_back(buttonObject);
    invoke(&UIInputHandler::ButtonUpAnim, kReleaseAfter);
}

void UIInputHandler::ButtonUpAnim() {
    // Each press restores its own button: with one "last button" a quick second press on another
    // button would leave the first one shrunk.
    eng::Handle<eng::SceneObject> b = buttonObject;
    // With no press queued, the latest buttonObject is restored instead.
    if (!pressed_.empty()) {
        b = pressed_.front();
        pressed_.pop_front();
    }
    if (auto* o = b.get())
        eng::Tweens::scaleTo(*o, {1, 1, 1}, 0, {.ease = effectType, .ignoreTimeScale = true, .axes = eng::Axis::XY});
}

void UIInputHandler::ButtonClick() {
    if (names_.empty()) return Dispatch(buttonName);
    const Press press = std::move(names_.front());
    names_.pop_front();
    // A press acts on the page it was made on: when another page (or the lobby) has come over it
    // meanwhile, the action would land on a page the player did not press.
    if (press.onPage) {
        auto* now = PageHandler::_instance.exists() ? PageHandler::_instance->topPage() : nullptr;
        if (now != press.page.get()) {
            eng::log().debug("button \"{}\": its page is no longer shown ({} is), nothing done", press.name,
                             now ? now->name : std::string("no page"));
            return;
        }
    }
    Dispatch(press.name);
}

void UIInputHandler::Dispatch(const std::string& name) {
    // The pages' own buttons first: each page registered them with the page switcher.
    if (PageHandler::_instance.exists() && PageHandler::_instance->press(name)) return;
    const auto& table = actions();
    auto it = table.find(name);
    if (it != table.end() && it->second) it->second();
}

bool UIInputHandler::Answers(const std::string& name) {
    if (PageHandler::_instance.exists() && PageHandler::_instance->hasButton(name)) return true;
    return actions().contains(name);
}

bool UIInputHandler::FeedbackOnly(const std::string& name) {
    if (PageHandler::_instance.exists() && PageHandler::_instance->hasButton(name)) return false;
    auto it = actions().find(name);
    return it != actions().end() && !it->second;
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

namespace {
// Registered at load time: scripts reach its process-wide fields before any object carries it.
[[maybe_unused]] const bool kRegistered = (eng::ensureType<UIInputHandler>(), true);
}  // namespace
