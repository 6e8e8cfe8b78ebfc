/*
 * Takes a full-screen ad through three steps: a show call checks its limits and stores the kind in
 * due_, endFrame() turns that into card_ once no input is held, and suspendedFrame() moves the
 * card on over the halted world until closeCard() lets the game run again. At most one such ad is
 * due or on screen. Banners skip all this: they are built at once and the world runs on beside
 * them. Loading is only a flag, and rewards are counted when earned and handed out by endFrame().
 */
#include "engine/ads/HouseAds.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClickBinding.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

namespace eng {
namespace {

// One provider for the whole process, held outside any HouseAds, so it can be set before the
// service is constructed.
std::function<HouseAdContent()>& provider() {
    static std::function<HouseAdContent()> p;
    return p;
}

std::function<std::string()>& busyCheck() {
    static std::function<std::string()> c;
    return c;
}

// An interface element under `parent`: a rectangle of `size` at `pos` from `anchor`.
SceneObject* element(SceneObject& parent, const std::string& name, glm::vec2 pos, glm::vec2 size,
                     glm::vec2 anchor = {0.5f, 0.5f}, glm::vec2 pivot = {0.5f, 0.5f}) {
    SceneObject* o = parent.world()->create(name, &parent);
    auto* r = o->add<UIRect>();
    r->size = size;
    r->anchor = anchor;
    r->pivot = pivot;
    o->setLocalPosition({pos.x, pos.y, 0});
    return o;
}

Image* panel(SceneObject& o, const HouseAdStyle& s, Color c) {
    auto* i = o.add<Image>();
    i->sprite = s.panel;
    i->sliceBorder = s.panelSlice;
    i->color = c;
    return i;
}

Text* text(SceneObject& o, const std::string& s, float size, Color c, bool bold = true) {
    auto* t = o.add<Text>();
    t->text = s;
    t->fontSize = size;
    t->color = c;
    t->bold = bold;
    t->alignment = TextAlign::MiddleCenter;
    return t;
}

void picture(SceneObject& parent, const HouseAdCreative& c, glm::vec2 pos, glm::vec2 size,
             glm::vec2 anchor = {0.5f, 0.5f}, glm::vec2 pivot = {0.5f, 0.5f}) {
    SceneObject* o = element(parent, "Picture", pos, size, anchor, pivot);
    // The element stays in place without an image when the creative has no picture.
    if (!c.picture) return;
    auto* i = o->add<Image>();
    i->sprite = c.picture;
    i->preserveAspect = true;
    // Presses pass through the picture to whatever lies behind it.
    i->raycastTarget = false;
}

SceneObject* closeButton(SceneObject& parent, const HouseAdStyle& s, HouseAdCard& card, glm::vec2 pos, glm::vec2 size,
                         const std::string& caption) {
    SceneObject* b = element(parent, "CloseButton", pos, size);
    panel(*b, s, s.button);
    text(*element(*b, "Label", {0, 0}, size), caption, size.y * 0.45f, Color(1, 1, 1, 1));
    // The method is bound by its name, which must match the op that HouseAdCard::describe
    // registers.
    b->add<Button>()->addOnClick(ClickBinding::call(card, "Close"));
    return b;
}

const char* kindName(HouseAdKind k) {
    switch (k) {
        case HouseAdKind::Interstitial: return "interstitial";
        case HouseAdKind::Rewarded: return "rewarded video";
        case HouseAdKind::Banner: return "banner";
        case HouseAdKind::AppOpen: return "app-open ad";
    }
    return "ad";
}

}  // namespace

// The first app-open ad counts as loaded from construction, and its lifetime runs from here.
HouseAds::HouseAds() : appOpenLoadedAt_(WallClock::nowSeconds()) {}

// The service may go while a card is up, so the input block and the world's suspension are lifted
// here too. The save keeps the quiet start's seconds of this run.
HouseAds::~HouseAds() {
    cap_.save();
    if (Input* in = Input::current()) in->setBlocked(false);
    if (Engine::exists()) engine().resumeWorld(this);
}

void HouseAds::open(const std::filesystem::path& dataDir) {
    cap_.settings() = HouseAdSettings::load(dataDir / HouseAdSettings::kFileName);
    cap_.open(dataDir / HouseAdCap::kStateFileName);
}

void HouseAds::setBusyCheck(std::function<std::string()> check) { busyCheck() = std::move(check); }

// Null when no service is attached or when it is another back end; callers have to check.
HouseAds* HouseAds::current() { return dynamic_cast<HouseAds*>(AdService::current()); }

void HouseAds::setContentProvider(std::function<HouseAdContent()> p) { provider() = std::move(p); }

// The provider is asked once, when the first card needs content, and one set later has no effect
// on this instance. The list is never left empty, because nextCreative() takes a remainder by its
// size.
const HouseAdContent& HouseAds::content() {
    if (!contentReady_) {
        contentReady_ = true;
        if (provider()) content_ = provider()();
        if (content_.creatives.empty()) content_.creatives.push_back({"Play again soon", "", nullptr});
    }
    return content_;
}

// Cards of every kind take turns from one list: with three creatives the indices run 0, 1, 2, 0.
const HouseAdCreative& HouseAds::nextCreative() {
    const auto& list = content().creatives;
    return list[nextCreative_++ % list.size()];
}

SceneObject& HouseAds::root() {
    if (auto* r = root_.get()) return *r;
    auto& w = engine().world();
    SceneObject* r = w.create(kRootName);
    // Cards hang under this object, so one on screen lasts through a scene change.
    r->survivesLoad = true;
    auto* canvas = r->add<Canvas>();
    canvas->sortOrder = 1000;  // above every interface of the game
    canvas->expand = true;  // the cards fit screens of every shape
    root_.reset(r);
    return *r;
}

HouseAdCard* HouseAds::buildCard(HouseAdKind kind) {
    const HouseAdStyle& s = content().style;
    const HouseAdCreative& c = nextCreative();
    SceneObject& r = root();
    // Indexed by the enum's value, so the order must follow HouseAdKind.
    static const char* names[] = {"InterstitialAd", "RewardedAd", "BannerAd", "AppOpenAd"};
    SceneObject* o;
    if (kind == HouseAdKind::Banner) {
        // A thin strip as a phone's banner is: the pages keep their bottom buttons clear of it.
        o = element(r, names[int(kind)], {0, 4}, {kBannerSize.x, kBannerSize.y}, {0.5f, 0}, {0.5f, 0});
        panel(*o, s, s.card);
    } else {
        // A full-screen dimmer under the card catches every press that is not on the card's buttons.
        o = element(r, names[int(kind)], {0, 0}, {0, 0});
        o->get<UIRect>()->fillParent = true;
        o->add<Image>()->color = s.dim;
    }
    auto* card = o->add<HouseAdCard>();
    card->kind = kind;
    card->headline = c.headline;

    if (kind == HouseAdKind::Banner) {
        picture(*o, c, {6, 0}, {110, 60}, {0, 0.5f}, {0, 0.5f});
        text(*element(*o, "Headline", {64, 12}, {470, 32}), c.headline, 24, s.ink);
        text(*element(*o, "Line", {64, -16}, {470, 24}), c.line, 16, s.ink, false);
        text(*element(*o, "AdBadge", {-6, -4}, {40, 20}, {1, 1}, {1, 1}), "AD", 14, s.accent);
        return card;
    }
    SceneObject* box = element(*o, "Card", {0, 0}, {940, 620});
    panel(*box, s, s.card);
    text(*element(*box, "AdBadge", {40, -16}, {400, 34}, {0, 1}, {0, 1}),
         kind == HouseAdKind::Rewarded ? "REWARDED VIDEO" : "AD", 24, s.accent)
        ->alignment = TextAlign::MiddleLeft;
    // This card can be left at once: its button is active from the start and no timer applies to
    // it.
    if (kind == HouseAdKind::AppOpen) {
        text(*element(*box, "Headline", {0, 120}, {860, 80}), "Welcome back to " + s.appName, 52, s.ink);
        picture(*box, c, {0, -40}, {600, 220});
        card->closeButton = closeButton(*box, s, *card, {0, -240}, {420, 80}, "CONTINUE");
        return card;
    }
    picture(*box, c, {0, 70}, {860, 360});
    text(*element(*box, "Headline", {0, -150}, {860, 56}), c.headline, 44, s.ink);
    if (kind == HouseAdKind::Interstitial) {
        text(*element(*box, "Line", {0, -200}, {860, 40}), c.line, 28, s.ink, false);
        card->closeButton = closeButton(*box, s, *card, {-16, -16}, {72, 72}, "X");
        auto* cb = card->closeButton.get();
        // closeButton() places its element from the middle of the box. With anchor and pivot moved
        // to the top right corner, the offset of -16, -16 becomes an inset from that corner.
        cb->get<UIRect>()->anchor = {1, 1};
        cb->get<UIRect>()->pivot = {1, 1};
        // Hidden until HouseAdCard::refresh() shows it after kCloseDelay. Escape and pad B wait
        // for it too, as suspendedFrame() asks whether the button is active.
        cb->setActive(false);
        return card;
    }
    SceneObject* bar = element(*box, "ProgressBar", {0, -200}, {760, 26});
    panel(*bar, s, Color(0, 0, 0, 0.18f));
    SceneObject* fill = element(*bar, "Fill", {0, 0}, {0, 0});
    fill->get<UIRect>()->fillParent = true;
    auto* fillImage = panel(*fill, s, s.accent);
    fillImage->fillAmount = 0;
    card->progress = fillImage;
    card->countdown = text(*element(*box, "Countdown", {0, -250}, {760, 40}), "", 28, s.ink);
    // Active from the start, unlike the interstitial's: a video may be left early, at the price of
    // its reward.
    card->closeButton = closeButton(*box, s, *card, {-16, -16}, {72, 72}, "X");
    card->closeButton->get<UIRect>()->anchor = {1, 1};
    card->closeButton->get<UIRect>()->pivot = {1, 1};
    card->advance(0);  // the countdown text from the first drawn frame
    return card;
}

// The first reason found is the one logged. An empty string from the busy check means the game is
// not busy. Rewarded videos do not pass through here, only through their daily limit.
std::optional<std::string> HouseAds::interstitialDeclined() const {
    if (auto why = cap_.interstitialDeclined()) return why;
    if (InputField* f = EventSystem::focused(); f && f->interactable) return std::string("a text field has the focus");
    if (busyCheck())
        if (std::string busy = busyCheck()(); !busy.empty()) return busy;
    return std::nullopt;
}

// Only notes the wish; the card is built later by endFrame(). On false the caller keeps its loaded
// flag, so the ad is still there for the next try.
bool HouseAds::request(HouseAdKind kind) {
    if (card_ || due_) {
        log().info("ads: an ad is already on screen or due; the {} is not shown", kindName(kind));
        return false;
    }
    due_ = kind;
    return true;
}

void HouseAds::present(HouseAdKind kind) {
    card_ = buildCard(kind);
    // The game under the card stands still and hears nothing, as under another activity on a phone;
    // the keyboard a text field had goes with it.
    if (Input* in = Input::current()) in->setBlocked(true);
    // The suspension is held under this service's own pointer, and resumeWorld() must be given the
    // same one.
    engine().suspendWorld(this);
    EventSystem::setFocused(nullptr);
    int count = 0;
    // The caps are charged here and not at the request, so the interval and the day's count start
    // from the moment a card is really on screen.
    switch (kind) {
        case HouseAdKind::Interstitial:
            cap_.interstitialShown();
            count = ++counts_.interstitials;
            break;
        case HouseAdKind::Rewarded:
            cap_.rewardedShown();
            count = ++counts_.rewarded;
            break;
        case HouseAdKind::AppOpen:
            appOpenLoadedAt_ = WallClock::nowSeconds();  // the next one starts loading
            count = ++counts_.appOpen;
            break;
        case HouseAdKind::Banner: break;
    }
    log().info("ads: {} shown (#{}: {})", kindName(kind), count, card_->headline);
}

void HouseAds::showInterstitial() {
    if (!interstitialLoaded_) {
        log().info("ads: no interstitial loaded; nothing shown");
        return;
    }
    if (auto why = interstitialDeclined()) {
        // Declined by the cap: to the game this is an interstitial that did not load.
        log().info("ads: interstitial declined ({}); nothing shown", *why);
        return;
    }
    if (request(HouseAdKind::Interstitial)) interstitialLoaded_ = false;
}

void HouseAds::loadInterstitial() {
    if (!interstitialLoaded_) log().debug("ads: interstitial loaded");
    interstitialLoaded_ = true;
}

void HouseAds::showRewarded() {
    if (!rewardedLoaded_) {
        log().info("ads: no rewarded video loaded; nothing shown");
        return;
    }
    // Asked before the request but used up only in present(); since a second request is refused
    // while one is due, the limit cannot be overrun in between.
    if (cap_.rewardedLeftToday() <= 0) {
        log().info("ads: no rewarded video available (today's {} are used); nothing shown",
                   cap_.settings().rewardedPerDay);
        return;
    }
    if (request(HouseAdKind::Rewarded)) rewardedLoaded_ = false;
}

void HouseAds::loadRewarded() {
    if (!rewardedLoaded_) log().debug("ads: rewarded video loaded");
    rewardedLoaded_ = true;
}

// The old banner goes first, so there are never two. The card is kept in banner_ and not in card_,
// which is why its time is not advanced and the world is not suspended. Its count is taken here
// because present() is not involved.
void HouseAds::requestBanner() {
    removeBanner();
    banner_ = buildCard(HouseAdKind::Banner);
    ++counts_.banners;
    log().info("ads: banner shown (#{}: {})", counts_.banners, banner_->headline);
}

void HouseAds::removeBanner() {
    if (auto* b = banner_.get()) {
        b->object().setActive(false);  // gone from this frame's drawing; destroyed at the frame's end
        engine().world().destroy(b->owner());
        log().info("ads: banner removed");
    }
    banner_.reset();
}

void HouseAds::focusChanged(bool focused) {
    const int64_t now = WallClock::nowSeconds();
    if (!focused) {
        // Only the first loss of focus sets the time; repeated ones do not shorten the absence. -1
        // means the app is in front.
        if (backgroundSince_ < 0) backgroundSince_ = now;
        return;
    }
    if (backgroundSince_ < 0) return;
    const int64_t away = now - backgroundSince_;
    // Cleared before the exits below, so an absence too short for an ad is not added to the next
    // one.
    backgroundSince_ = -1;
    if (double(away) < kAppOpenAfterBackground || card_ || due_) return;
    // The age is checked only on a return that could show the ad, and the fresh one is kept for a
    // later return.
    if (double(now - appOpenLoadedAt_) > kAppOpenLifetime) {
        // Too old to be shown: it is dropped and a fresh one loaded for the next return.
        log().info("ads: the app-open ad loaded {} s ago has expired; a fresh one is loaded", now - appOpenLoadedAt_);
        appOpenLoadedAt_ = now;
        return;
    }
    request(HouseAdKind::AppOpen);
}

// Only counted here, since the card calls this in the middle of its own update; endFrame() tells
// the game.
void HouseAds::rewardWatched() { ++pendingRewards_; }

void HouseAds::closeCard(HouseAdCard& card) {
    if (!card.owner()) return;
    if (card.kind == HouseAdKind::Rewarded && !card.earned)
        log().info("ads: rewarded video closed after {:.1f} s of {:.0f}: no reward", card.shownFor,
                   HouseAdCard::kVideoLength);
    else
        log().info("ads: {} closed", kindName(card.kind));
    // Input and world are released only for the card that holds them. Closing a banner, or the
    // same card again before it is destroyed, must not resume a world suspended for another card.
    if (card_.get() == &card) {
        card_.reset();
        if (Input* in = Input::current()) in->setBlocked(false);
        engine().resumeWorld(this);
    }
    if (banner_.get() == &card) banner_.reset();
    engine().world().destroy(card.owner());
}

void HouseAds::suspendedFrame(double realSeconds) {
    HouseAdCard* card = card_.get();
    if (!card) return;
    // Moved on before the button is looked at, so Escape works in the very frame in which the
    // button appears.
    card->advance(realSeconds);
    // Escape and pad B are the phone's back button: they close the card once it can be closed.
    Input* in = Input::current();
    SceneObject* close = card->closeButton.get();
    if (in && close && close->activeInHierarchy() &&
        (in->overlayWentDown("Escape") || in->overlayPadWentDown(PadButton::B)))
        card->Close();
}

void HouseAds::endFrame() {
    // Frames spent under a card do not count as play, so watching ads brings the next interstitial
    // no closer.
    if (!engine().frameSuspended()) cap_.played(engine().time().unscaledDeltaTime());
    // A card due appears between frames in which nothing is held: the press under way completes first.
    if (due_ && !card_) {
        // An interface element still pressed is a click under way, whatever pressed it.
        Input* in = Input::current();
        if ((!in || in->idle()) && !EventSystem::pressed()) {
            const HouseAdKind kind = *due_;
            // Cleared before the card is built, so one request gives one card.
            due_.reset();
            present(kind);
        }
    }
    // Rewards reach the game here, on the main thread, after the frame's own work is done.
    while (pendingRewards_ > 0) {
        // Taken off before the listener runs, so a reward is not paid twice if the listener leads
        // back here. This also runs in suspended frames, so the game can get its reward while the
        // video's card is still up.
        --pendingRewards_;
        notifyRewardEarned();
    }
}

// A full-screen card, or one still due, is left alone and carries over into the next scene.
void HouseAds::sceneUnloading() {
    // A banner belongs to the screen that asked for it; the next scene asks again if it wants one.
    removeBanner();
}

}  // namespace eng
