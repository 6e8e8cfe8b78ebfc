/*
 * Keeps a list of pages and switches between them: pages enter through `add`, and `open` hides the
 * others, shows the wanted one and runs its `opened` step. Button names (`press`),
 * "Open_"/"Close_" operations and the last announced `pageType` all end in `open` or `close`, so
 * the switching rules live in one place. Lookups go by name over `pages_`, whose order is the
 * order of registration. `open` finds just the pages added so far, so they have to be registered
 * before `onCreate` picks the first one.
 */
#include "menu/PageHandler.h"

#include <algorithm>

#include "audio/AudioClipManager.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "ads/AdManagerCall.h"
#include "menu/MenuPageNames.h"
#include "progress/GameEnum.h"
#include "race/LevelCompletePage.h"
#include "race/LevelFailPage.h"

// The defaults and `_instance` are set before a page opens, because the activation and the
// `opened` step run inside `open` and may need both.
void PageHandler::onCreate() {
    SetStoreDefaults();
    _instance = this;
    // A race result is pending: the player goes on to choose the next race; the flags are cleared so
    // that the next load without a new result opens the main menu.
    if (LevelCompletePage::isLevelComplete || LevelFailPage::isLevelFail) {
        // Both flags are cleared whichever was set, and before `open`, so code run by the opening
        // page already sees no pending result.
        LevelCompletePage::isLevelComplete = false;
        LevelFailPage::isLevelFail = false;
        open(MenuPageNames::modeSelection);
    } else {
        open(MenuPageNames::menu);
    }
}

// `adtime` gets its value before the routine starts, since the first wait uses it; the 30 from the
// declaration is overwritten here.
void PageHandler::onFirstFrame() {
    // The menu's music starts here once; the pages that ask for it again let it play on.
    if (auto* clips = AudioClipManager::Instance()) clips->ContinueMusic();
    AdManagerCall::Call("ShowBanner");
    adtime = AdPeriod();
    startRoutine(Callmainad());
}

float PageHandler::AdPeriod() { return eng::Prefs::getInt("Session") == 1 ? 45.0f : 30.0f; }

// The wait comes first, so nothing is requested at the start: with `adtime` 30 the requests fall
// at about 30, 60 and 90 seconds. `adtime` is read anew each round, so a changed value counts from
// the next wait on.
eng::Routine PageHandler::Callmainad() {
    for (;;) {
        co_await eng::wait(adtime);
        AdManagerCall::Call("ShowInterstitial");
    }
}

void PageHandler::SetStoreDefaults() { GameEnum::WriteFirstRunDefaults(); }

// The result points into `pages_`; a later `add` can move the elements and leave it dangling, so
// don't keep it.
const PageHandler::Page* PageHandler::find(std::string_view name) const {
    for (const auto& p : pages_)
        if (p.name == name) return &p;
    return nullptr;
}

// Checks everything before storing anything: a refused page leaves `pages_` as it was. Open, close
// and action buttons share one set of names, because `press` looks a name up in all three.
bool PageHandler::add(Page page) {
    auto buttonTaken = [this](const std::string& b) {
        for (const auto& p : pages_) {
            if (std::find(p.openButtons.begin(), p.openButtons.end(), b) != p.openButtons.end()) return true;
            if (std::find(p.closeButtons.begin(), p.closeButtons.end(), b) != p.closeButtons.end()) return true;
            for (const auto& [n, action] : p.buttons)
                if (n == b) return true;
        }
        return false;
    };
    if (page.name.empty() || find(page.name)) {
        eng::log().error("page \"{}\": a page of that name is registered already (or the name is empty)", page.name);
        return false;
    }
    std::vector<std::string> names = page.openButtons;
    names.insert(names.end(), page.closeButtons.begin(), page.closeButtons.end());
    for (const auto& [n, action] : page.buttons) names.push_back(n);
    // Each name is checked against the registered pages and against the names before it in this
    // page. For A, B, A the search at index 2 covers the first two, finds A at 0 and the page is
    // refused.
    for (size_t i = 0; i < names.size(); ++i)
        if (buttonTaken(names[i]) || std::find(names.begin(), names.begin() + std::ptrdiff_t(i), names[i]) !=
                                         names.begin() + std::ptrdiff_t(i)) {
            eng::log().error("page \"{}\": the button name \"{}\" is registered already", page.name, names[i]);
            return false;
        }
    pages_.push_back(std::move(page));
    return true;
}

// An unknown name returns before anything is hidden, so the current page stays. Opening the page
// that already shows doesn't hide it first, but does run its `opened` step again.
bool PageHandler::open(std::string_view name) {
    const Page* page = find(name);
    if (!page) {
        eng::log().info("no menu page \"{}\" in this scene", name);
        return false;
    }
    // Hide first, then show, so the shown page's activation sees the others already gone.
    for (const auto& p : pages_)
        if (auto* o = p.object.get(); o && &p != page) o->setActive(false);
    if (auto* o = page->object.get()) o->setActive(true);
    if (page->opened) page->opened(*this);
    return true;
}

bool PageHandler::close(std::string_view name) {
    const Page* page = find(name);
    if (!page || !page->close) return false;
    page->close(*this);
    return true;
}

// Unlike `open`, this leaves the other pages alone and runs no `opened` step; an unknown name is
// ignored without a log line.
void PageHandler::show(std::string_view name, bool on) {
    if (const Page* page = find(name))
        if (auto* o = page->object.get()) o->setActive(on);
}

// A page without `announcedAs` never matches, as an empty optional equals no value. If several
// pages share one, the first registered wins.
void PageHandler::OpenAnnounced() {
    for (const auto& p : pages_)
        if (p.announcedAs == pageType) {
            open(p.name);
            return;
        }
}

// Names are unique across pages (`add` sees to it), so the first match is the only one. Open and
// close buttons pass on the result of `open` or `close`; an action button counts as answered even
// when its action is empty.
bool PageHandler::press(const std::string& name) {
    for (const auto& p : pages_) {
        if (std::find(p.openButtons.begin(), p.openButtons.end(), name) != p.openButtons.end()) return open(p.name);
        if (std::find(p.closeButtons.begin(), p.closeButtons.end(), name) != p.closeButtons.end()) return close(p.name);
        for (const auto& [n, action] : p.buttons)
            if (n == name) {
                // Copied: the action may change the pages it was registered with.
                if (auto run = action) run();
                return true;
            }
    }
    return false;
}

eng::SceneObject* PageHandler::pageObject(std::string_view name) const {
    const Page* p = find(name);
    return p ? p->object.get() : nullptr;
}

// Walks from the last page to the first. The test compares before it decrements, so the unsigned
// index is safe at zero: three pages give 2, 1, 0, and an empty list skips the loop.
std::string PageHandler::shownPage() const {
    for (size_t i = pages_.size(); i-- > 0;)
        if (auto* o = pages_[i].object.get(); o && o->activeSelf()) return pages_[i].name;
    return {};
}

// Cuts the prefix off and looks up the rest: "Close_menu" sets `isClose` and searches for "menu".
// A close operation on a page without a close step gives null, so `answersOp` doesn't claim it.
const PageHandler::Page* PageHandler::pageOfOp(const std::string& op, bool& isClose) const {
    constexpr std::string_view kOpen = "Open_", kClose = "Close_";
    const std::string_view o = op;
    isClose = o.starts_with(kClose);
    if (!isClose && !o.starts_with(kOpen)) return nullptr;
    const Page* p = find(o.substr(isClose ? kClose.size() : kOpen.size()));
    return p && (!isClose || p->close) ? p : nullptr;
}

bool PageHandler::answersOp(const std::string& op) const {
    bool isClose = false;
    return pageOfOp(op, isClose) != nullptr;
}

void PageHandler::callAnswered(const std::string& op, const eng::OpArg&) {
    bool isClose = false;
    // Copied: a step may register or open pages.
    if (const Page* p = pageOfOp(op, isClose)) {
        const std::string name = p->name;
        if (isClose)
            close(name);
        else
            open(name);
    }
}

// Each handle is tested on its own, so a scene with just one of the backdrops still gets that one
// switched.
void PageHandler::ShowMenuEnvironment() {
    if (auto* e = menuEnvironment.get()) e->setActive(true);
    if (auto* e = upgradeEnvironment.get()) e->setActive(false);
}

void PageHandler::ShowUpgradeEnvironment() {
    if (auto* e = menuEnvironment.get()) e->setActive(false);
    if (auto* e = upgradeEnvironment.get()) e->setActive(true);
}

void PageHandler::HideUpgradeEnvironment() {
    if (auto* e = upgradeEnvironment.get()) e->setActive(false);
}

void PageHandler::inspect(eng::Inspector& in) {
    in("pageType", pageType);
    std::string names;
    for (const auto& p : pages_) names += (names.empty() ? "" : " ") + p.name;
    in.readOnly("pages", eng::Value(names));
    in.readOnly("shownPage", eng::Value(shownPage()));
    in("menuEnvironment", menuEnvironment);
    in("upgradeEnvironment", upgradeEnvironment);
    in("MenuSound", MenuSound);
    in("adtime", adtime);
}

// "Open_" and "Close_" operations aren't listed here: they depend on the registered pages and are
// matched by `answersOp` at call time.
void PageHandler::describe(eng::TypeBuilder<PageHandler>& t) {
    t.op("ShowMenuEnvironment", &PageHandler::ShowMenuEnvironment);
    t.op("ShowUpgradeEnvironment", &PageHandler::ShowUpgradeEnvironment);
    t.statics([](eng::Inspector& in) { in("_instance", _instance); });
}
