/*
 * Runs the garage, where the player browses bikes, buys them with coins, unlocks some by video and
 * selects one. `carIndex` is the bike on show, and the texts, price, bars and buttons follow it. A
 * browse press moves the bars and raises the bikes at once, while a timed call changes the bike
 * half a second later. `vehiclePurchasedStr` is a copy of the stored ownership, read again on each
 * visit and after each unlock. Leaving the page hands the chosen bike to `RaceChoice`.
 */
#include "menu/UpgradePage.h"

#include <algorithm>
#include <utility>

#include "ads/AdAvailability.h"
#include "ads/AdManager.h"
#include "audio/AudioClipManager.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "menu/MenuPageNames.h"
#include "menu/PageHandler.h"
#include "menu/RaceChoice.h"
#include "progress/BikeOwnership.h"
#include "progress/CoinWallet.h"
#include "ui/RefusalShake.h"

namespace {
// The bar difference between neighbouring bikes, used both by the browse clicks and by
// `resetBars`, so that the two agree.
constexpr float kBarStep = 0.05f;
// The wait is 0.1 s longer than the rise, so the bikes are swapped after the upward move has
// ended.
constexpr double kSwapOut = 0.4, kSwapBack = 0.2, kSwapWait = 0.5;
constexpr float kSwapHeight = 5;

void show(const eng::Handle<eng::SceneObject>& o, bool on) {
    if (auto* p = o.get()) p->setActive(on);
}

void playClick() {
    if (auto* clips = AudioClipManager::Instance()) clips->Play(AudioClipManager::MenuSounds::Button);
}

// Element `i` of `list`, or "" when the list is shorter (a text for every bike is the set-up's business).
const std::string& entry(const std::vector<std::string>& list, int i) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    return i >= 0 && size_t(i) < list.size() ? list[size_t(i)] : none;
}
}  // namespace

void UpgradePage::describe(eng::TypeBuilder<UpgradePage>& t) {
    t.op("NextClick", &UpgradePage::NextClick);
    t.op("PreviousClick", &UpgradePage::PreviousClick);
    t.op("BuyClick", &UpgradePage::BuyClick);
    t.op("Wathctounlockclick", &UpgradePage::Wathctounlockclick);
    t.op("videobikereward", &UpgradePage::videobikereward);
    t.op("SelectClick", &UpgradePage::SelectClick);
    t.op("UpdateCoinText", &UpgradePage::UpdateCoinText);
    t.op("CheckBuyBtn", &UpgradePage::CheckBuyBtn);
    t.op("CarUnlockCheck", &UpgradePage::CarUnlockCheck);
    t.op("CheckShareBtn", &UpgradePage::CheckShareBtn);
    t.op("ChangeTruckDetails", &UpgradePage::ChangeTruckDetails);
    t.op("FillBikeDetails", &UpgradePage::FillBikeDetails);
    t.op("DecreaseBikeDetails", &UpgradePage::DecreaseBikeDetails);
    t.op("BikeTweenGo", &UpgradePage::BikeTweenGo);
    t.op("BikeTweenComeBackNxt", &UpgradePage::BikeTweenComeBackNxt);
    t.op("ChangeNextCar", &UpgradePage::ChangeNextCar);
    t.op("ChangePreviousCar", &UpgradePage::ChangePreviousCar);
    t.statics([](eng::Inspector& in) { in("_instance", _instance); });
}

void UpgradePage::inspect(eng::Inspector& in) {
    in("barStartFill", barStartFill);
    in("myCars", myCars);
    in("carIndex", carIndex);
    in("nextBtn", nextBtn);
    in("previousBtn", previousBtn);
    in("selectBtn", selectBtn);
    in("buyBtn", buyBtn);
    in("priceText", priceText);
    in("vehicleCost", vehicleCost);
    in("vehicleCostArray", vehicleCostArray);
    in("totalCoinsText", totalCoinsText);
    in("totalCoins", totalCoins);
    in("vehiclePurchasedStr", vehiclePurchasedStr);
    in("ShareBtn", ShareBtn);
    in("loading", loading);
    in("loadingBar", loadingBar);
    in("truckPowerTxt", truckPowerTxt);
    in("truckTorqueTxt", truckTorqueTxt);
    in("truckWeightTxt", truckWeightTxt);
    in("truckChassisTxt", truckChassisTxt);
    in("vehicleNameTxt", vehicleNameTxt);
    in("vehicleSpeed", vehicleSpeed);
    in("vehicleGrip", vehicleGrip);
    in("vehiclePower", vehiclePower);
    in("vehicleWeight", vehicleWeight);
    in("vehicleName", vehicleName);
    in("bikePerformance", bikePerformance);
    in("bikeSpeed", bikeSpeed);
    in("bikeAcceleration", bikeAcceleration);
    in("mainCam", mainCam);
    in("camInitPos", camInitPos);
    in("camInitRotation", camInitRotation);
    in("currentCarDisplayTxt", currentCarDisplayTxt);
    in("bikesParent", bikesParent);
    in("latestBikeUnlocked", latestBikeUnlocked);
    in("tempLatestBikeInt", tempLatestBikeInt);
}

// One character per bike: "101" means bikes 0 and 2 are owned. An index outside the string counts
// as not owned.
bool UpgradePage::IsOwned(int index) const {
    return index >= 0 && size_t(index) < vehiclePurchasedStr.size() && vehiclePurchasedStr[size_t(index)] == '1';
}

void UpgradePage::onFirstFrame() {
    _instance = this;
    // The callback ignores the values it is given and reads the balance again, so the text has a
    // single source.
    CoinWallet::Watch(*this, [this](int32_t, int64_t) { UpdateCoinText(); });
    vehiclePurchasedStr = BikeOwnership::Read(size_t(vehicleCount()));
    if (auto* cam = mainCam.get()) {
        camInitPos = cam->object().position();
        camInitRotation = cam->object().localEulerAngles();
    }
}

void UpgradePage::onActivate() {
    UpdateCoinText();
    if (PageHandler::_instance.exists()) PageHandler::_instance->pageType = PageHandler::pageTypeEnum::upgrade;
    show(ShareBtn, false);
    show(loading, false);
    if (auto* bar = loadingBar.get()) bar->fillAmount = 0;
    // Read again on every visit: the store is the one record of what the player owns.
    vehiclePurchasedStr = BikeOwnership::Read(size_t(vehicleCount()));
    // The garage opens on the latest bike. The index must lie within `myCars`, since it is used
    // there without a further check.
    carIndex = latestBikeUnlocked = BikeOwnership::Latest(vehicleCount());
    for (auto& car : myCars) show(car, false);
    if (vehicleCount() > 0) show(myCars[size_t(carIndex)], true);
    ChangeTruckDetails();
    // The buttons and bars follow the bike shown, so a garage that opens on a later bike can still be
    // browsed both ways and offers that bike's own button.
    showBrowseButtons();
    if (vehicleCount() > 0) {
        CheckBuyBtn();
        CheckShareBtn();
    }
    // Browsing moves the bars step by step, and a browse cancelled on leaving has already moved
    // them, so they are worked out afresh from `carIndex`.
    resetBars();
}

void UpgradePage::onDeactivate() {
    // A browse pressed just before leaving would otherwise change the bike after the choice was made.
    cancelInvoke(&UpgradePage::ChangeNextCar);
    // `BikeTweenComeBackNxt` is not cancelled with the swaps: it is what lowers the bikes and
    // enables the browse buttons again.
    cancelInvoke(&UpgradePage::ChangePreviousCar);
    // When the bike on show is not owned, the earlier choice stays.
    if (IsOwned(carIndex)) RaceChoice::bike = carIndex;
}

void UpgradePage::UpdateCoinText() {
    totalCoins = CoinWallet::Balance();
    if (auto* t = totalCoinsText.get()) t->text = std::to_string(totalCoins);
}

// With four bikes, index 0 shows only the next button, index 3 only the previous one, and 1 and 2
// show both.
void UpgradePage::showBrowseButtons() {
    show(previousBtn, carIndex > 0);
    show(nextBtn, carIndex < vehicleCount() - 1);
}

void UpgradePage::setBrowseInteractable(bool on) {
    for (auto* h : {&nextBtn, &previousBtn})
        if (auto* o = h->get())
            if (auto* b = o->get<eng::Button>()) b->interactable = on;
}

// A bar starting at 0.4 stands at 0.4 + 3 x 0.05 = 0.55 for bike 3. The order of the bars here
// must match that of `barStartFill`.
void UpgradePage::resetBars() {
    size_t i = 0;
    for (auto* bar : {&bikePerformance, &bikeSpeed, &bikeAcceleration}) {
        if (auto* img = bar->get())
            img->fillAmount = std::clamp(barStartFill[i] + kBarStep * float(carIndex), 0.0f, 1.0f);
        ++i;
    }
}

void UpgradePage::addToBars(float delta) {
    for (auto* bar : {&bikePerformance, &bikeSpeed, &bikeAcceleration})
        if (auto* img = bar->get()) img->fillAmount = std::clamp(img->fillAmount + delta, 0.0f, 1.0f);
}

void UpgradePage::FillBikeDetails(float value) { addToBars(value); }
void UpgradePage::DecreaseBikeDetails(float value) { addToBars(-value); }

void UpgradePage::NextClick() {
    // A press dispatched after the garage was left browses nothing: the bike was chosen as it left.
    if (!object().activeInHierarchy()) return;
    playClick();
    FillBikeDetails(kBarStep);
    BikeTweenGo();
    // Shown ahead of the swap: after a step forward there is a bike to go back to.
    show(previousBtn, true);
    invoke(&UpgradePage::ChangeNextCar, kSwapWait);
}

void UpgradePage::PreviousClick() {
    if (!object().activeInHierarchy()) return;
    playClick();
    DecreaseBikeDetails(kBarStep);
    BikeTweenGo();
    show(nextBtn, true);
    invoke(&UpgradePage::ChangePreviousCar, kSwapWait);
}

// The bikes hang under one parent, so a single move carries whichever is on show. Only the height
// changes.
void UpgradePage::BikeTweenGo() {
    if (auto* p = bikesParent.get())
        eng::Tweens::moveTo(*p, {0, kSwapHeight, 0}, kSwapOut,
                            {.ease = eng::Ease::Linear, .axes = eng::Axis::Y, .space = eng::TweenSpace::World});
    // The browse buttons take no presses until `BikeTweenComeBackNxt` enables them, 0.5 s later.
    setBrowseInteractable(false);
    invoke(&UpgradePage::BikeTweenComeBackNxt, kSwapWait);
}

void UpgradePage::BikeTweenComeBackNxt() {
    if (auto* p = bikesParent.get())
        eng::Tweens::moveTo(*p, {0, 0, 0}, kSwapBack,
                            {.ease = eng::Ease::Linear, .axes = eng::Axis::Y, .space = eng::TweenSpace::World});
    setBrowseInteractable(true);
}

void UpgradePage::ChangeNextCar() {
    // Checked again here because this runs half a second after the press. On the last bike nothing
    // changes, so the index cannot run past the list.
    if (!object().activeInHierarchy() || carIndex >= vehicleCount() - 1) return;
    ++carIndex;
    show(previousBtn, true);
    show(myCars[size_t(carIndex)], true);
    show(myCars[size_t(carIndex - 1)], false);
    if (carIndex == vehicleCount() - 1) show(nextBtn, false);
    // `CheckBuyBtn` must come before `CheckShareBtn`: it sets the buttons by ownership alone, and
    // the second call then corrects them for video bikes.
    CheckBuyBtn();
    ChangeTruckDetails();
    CheckShareBtn();
}

void UpgradePage::ChangePreviousCar() {
    // The upper limit keeps `carIndex + 1` valid below, after the index has gone down by one.
    if (!object().activeInHierarchy() || carIndex <= 0 || carIndex >= vehicleCount()) return;
    --carIndex;
    show(nextBtn, true);
    show(myCars[size_t(carIndex)], true);
    show(myCars[size_t(carIndex) + 1], false);
    if (carIndex == 0) show(previousBtn, false);
    CheckBuyBtn();
    ChangeTruckDetails();
    CheckShareBtn();
}

void UpgradePage::CheckBuyBtn() {
    // A bike beyond the end of the price list gets the price 0, as in `BuyClick`, so the price
    // shown and the price charged agree.
    vehicleCost = carIndex >= 0 && size_t(carIndex) < vehicleCostArray.size() ? vehicleCostArray[size_t(carIndex)] : 0;
    if (auto* t = priceText.get()) t->text = std::to_string(vehicleCost);
    CarUnlockCheck(carIndex);
}

// Select and buy exclude each other here; the video button is left to `CheckShareBtn`.
bool UpgradePage::CarUnlockCheck(int _index) {
    const bool owned = IsOwned(_index);
    show(selectBtn, owned);
    show(buyBtn, !owned);
    return owned;
}

void UpgradePage::CheckShareBtn() {
    // Without videos a video bike is bought with coins, at the price the page shows for it.
    if (IsVideoBike(carIndex) && ads::videosOffered()) {
        show(ShareBtn, true);
        show(buyBtn, false);
    } else {
        // The buy button is not touched in this case and stays as `CarUnlockCheck` left it.
        show(ShareBtn, false);
    }
    // Comes last so that ownership wins: an owned video bike shows only the select button.
    if (IsOwned(carIndex)) {
        show(ShareBtn, false);
        show(buyBtn, false);
        show(selectBtn, true);
    }
}

void UpgradePage::ChangeTruckDetails() {
    // An empty power list switches off all the details. Any other empty list leaves its text as it
    // was, while a list that is merely too short blanks it.
    if (vehiclePower.empty()) return;
    if (auto* t = truckPowerTxt.get()) t->text = entry(vehiclePower, carIndex);
    if (auto* t = truckTorqueTxt.get(); t && !vehicleSpeed.empty()) t->text = entry(vehicleSpeed, carIndex);
    if (auto* t = truckWeightTxt.get(); t && !vehicleWeight.empty()) t->text = entry(vehicleWeight, carIndex);
    if (auto* t = truckChassisTxt.get(); t && !vehicleGrip.empty()) t->text = entry(vehicleGrip, carIndex);
    if (auto* t = vehicleNameTxt.get(); t && !vehicleName.empty()) t->text = entry(vehicleName, carIndex);
}

void UpgradePage::storeOwned(int index) {
    BikeOwnership::MarkOwned(index, size_t(vehicleCount()));
    // Read back rather than patched, so the copy matches what was stored.
    vehiclePurchasedStr = BikeOwnership::Read(size_t(vehicleCount()));
    tempLatestBikeInt = index;
}

// The index comes from the caller and need not be the bike on show, hence the range check.
void UpgradePage::BuyClick(int _index) {
    if (_index < 0 || _index >= vehicleCount()) {
        eng::log().error("bike {} is not in the garage (0 to {}): nothing bought", _index, vehicleCount() - 1);
        return;
    }
    // The buy button can be pressed again before the page has hidden it: never charge twice.
    if (IsOwned(_index)) return;
    const int price = size_t(_index) < vehicleCostArray.size() ? vehicleCostArray[size_t(_index)] : 0;
    // Payment comes before ownership, so a refused payment leaves the bike locked.
    if (!CoinWallet::Spend(price)) {
        // Nothing changes; the price says why, and the store button where coins come from.
        if (auto* buy = buyBtn.get())
            if (auto* refusal = buy->get<RefusalShake>()) refusal->Refuse();
        return;
    }
    storeOwned(_index);
    CarUnlockCheck(_index);
}

void UpgradePage::Wathctounlockclick() {
    auto* ads = AdManager::Instance();
    if (!ads) {
        eng::log().info("no advertising service in this run: the unlock video is not shown");
        return;
    }
    // The video pays for the bike shown now, whatever is shown when it ends; and only a video bike
    // not owned yet is offered.
    if (!IsVideoBike(carIndex) || IsOwned(carIndex)) {
        eng::log().info("bike {} is not unlocked by a video: no video asked for", carIndex);
        return;
    }
    // Remembered until `videobikereward` takes it; a new request replaces it.
    videoBike_ = carIndex;
    // The code is set before the request, so a service that pays at once still finds it.
    ads->SetReward(RewardCode::vehicle);
    ads->ShowRewarded();
}

void UpgradePage::videobikereward() {
    // Takes the bike and clears the memory in one step, so a second payout for the same request
    // finds -1 and unlocks nothing.
    const int bike = std::exchange(videoBike_, -1);
    // The code is cleared even when the payout is turned down below, so it cannot linger.
    if (auto* ads = AdManager::Instance()) ads->SetReward(RewardCode::none);
    if (bike < 0 || bike >= vehicleCount() || !IsVideoBike(bike)) {
        eng::log().warn("an unlock video paid with no video bike asked for: nothing unlocked");
        return;
    }
    storeOwned(bike);
    // If the player asked for bike 4 and has browsed on to 5, bike 4 becomes owned but the
    // buttons, which belong to 5, stay as they are.
    if (bike == carIndex) {
        CheckShareBtn();
        CarUnlockCheck(carIndex);
    }
}

void UpgradePage::SelectClick() {
    playClick();
    if (!IsOwned(carIndex)) {
        eng::log().info("bike {} is not owned: it cannot be selected", carIndex);
        return;
    }
    // The bike is not recorded here; `onDeactivate` does that when the garage is left.
    if (PageHandler::_instance.exists()) PageHandler::_instance->open(MenuPageNames::levelSelection);
}

namespace {
// Registered at load time: scripts reach its process-wide fields before any object carries it.
[[maybe_unused]] const bool kRegistered = (eng::ensureType<UpgradePage>(), true);
}  // namespace
