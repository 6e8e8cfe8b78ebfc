#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// The garage: the player browses the bikes one at a time, buys a locked one with coins, unlocks the
/// three video bikes (1, 3 and 7) by watching a rewarded video, and selects an owned one. The bike on
/// display when the player leaves the garage, when owned, becomes the menu's bike choice (RaceChoice),
/// which the lobby puts into the race request.
class UpgradePage : public eng::Behaviour {
    ENGINE_BEHAVIOUR(UpgradePage)
public:
    /// Bikes unlocked by a video instead of coins (with coins in a run without videos).
    static bool IsVideoBike(int index) { return index == 1 || index == 3 || index == 7; }

    static inline eng::InstanceRef<UpgradePage> _instance;
    std::vector<eng::Handle<eng::SceneObject>> myCars;
    int carIndex = 0;
    eng::Handle<eng::SceneObject> nextBtn, previousBtn;
    eng::Handle<eng::SceneObject> selectBtn;
    eng::Handle<eng::SceneObject> buyBtn;
    eng::Handle<eng::Text> priceText;
    int vehicleCost = 0;
    std::vector<int> vehicleCostArray;
    eng::Handle<eng::Text> totalCoinsText;
    /// The balance as the page last read it.
    int32_t totalCoins = 0;
    /// The ownership string as read from the store, one '0' or '1' per bike of the list (see
    /// `ReadOwnership`).
    std::string vehiclePurchasedStr;
    eng::Handle<eng::SceneObject> ShareBtn;
    eng::Handle<eng::SceneObject> loading;
    eng::Handle<eng::Image> loadingBar;
    eng::Handle<eng::Text> truckPowerTxt, truckTorqueTxt, truckWeightTxt, truckChassisTxt, vehicleNameTxt;
    std::vector<std::string> vehicleSpeed;
    std::vector<std::string> vehicleGrip;
    std::vector<std::string> vehiclePower{"410 HP", "460 HP", "510 HP", "310 HP", "450 HP",
                                          "510 HP", "480 HP", "540 HP", "680 HP", "476 HP"};
    std::vector<std::string> vehicleWeight;
    std::vector<std::string> vehicleName{
        "RONDAI RX450R ", "HUSKARD FX450",   "450_SR-F",    "KTR 450SR-F",     "SUZARI RM-X450", "TN RACING MK450",
        "YAMARO YR450F",  "HUSKARD FX350",   "KTR 350SR-F", "TN RACING MK300", "RONDAI RX250R",  "HUSKARD FX250",
        "HUSKARD TX250",  "KAWARIKI KR250F", "KTR 250SR-F", "Rondai",          "Huget",          "Cherystler",
        "Amber",          "Taxi Cab",        "Quand Yover", "Cherystler",      "Blue Star",      "Quand Yover",
        "Denaulto",       "Tinky",           "Flipper",     "Rordai",          "Police Car",     "Luxury lane"};
    eng::Handle<eng::Image> bikePerformance, bikeSpeed, bikeAcceleration;
    eng::Handle<eng::Camera> mainCam;
    glm::vec3 camInitPos{0.0f}, camInitRotation{0.0f};
    eng::Handle<eng::Text> currentCarDisplayTxt;
    eng::Handle<eng::SceneObject> bikesParent;
    int latestBikeUnlocked = 0;
    int tempLatestBikeInt = 0;
    /// Fill of each bar while bike 0 is on display; every bike further along the list shows 0.05 more
    /// (the amount one browse step adds).
    std::array<float, 3> barStartFill{0.55f, 0.5f, 0.6f};

    void onFirstFrame() override;
    void onActivate() override;
    /// Leaving the garage: a browse still under way is dropped, and the bike on display, when owned,
    /// is the menu's choice.
    void onDeactivate() override;

    void NextClick();
    void PreviousClick();
    /// Buys bike `_index` with coins when the balance holds its price; a bike already owned, an index
    /// outside the list or a short balance changes nothing.
    void BuyClick(int _index);
    /// Asks for the rewarded video that unlocks the bike on display, when that is a video bike not
    /// owned yet.
    void Wathctounlockclick();
    /// The unlock video has paid out: the bike on display when it was asked for becomes owned.
    void videobikereward();
    /// Goes on to the level selection with the bike on display; nothing when it is not owned.
    void SelectClick();
    /// Reads the stored balance into `totalCoins` and shows it in `totalCoinsText`.
    void UpdateCoinText();
    void CheckBuyBtn();
    /// Select shown and buy hidden for an owned bike (true); the other way round otherwise (false).
    bool CarUnlockCheck(int _index);
    void CheckShareBtn();
    void ChangeTruckDetails();
    /// Adds `value` to each bar's fill (kept within 0 to 1).
    void FillBikeDetails(float value);
    /// Takes `value` from each bar's fill (kept within 0 to 1).
    void DecreaseBikeDetails(float value);
    void BikeTweenGo();
    void BikeTweenComeBackNxt();
    void ChangeNextCar();
    void ChangePreviousCar();

    /// Whether bike `index` is owned according to `vehiclePurchasedStr` (false outside it).
    bool IsOwned(int index) const;

    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<UpgradePage>& t);

private:
    /// Marks `index` owned (and the latest unlocked) in the store and reads the string back.
    void storeOwned(int index);
    /// Shows each browse button unless the bike on display is at its end of the list.
    void showBrowseButtons();
    void setBrowseInteractable(bool on);
    /// The bars as they read for the bike on display, counted from their fills for bike 0.
    void resetBars();
    void addToBars(float delta);
    int vehicleCount() const { return int(myCars.size()); }
    /// The bike whose unlock video was asked for last and has not paid yet (-1: none).
    int videoBike_ = -1;
};
