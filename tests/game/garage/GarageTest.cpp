/*
 * Opens the garage page through MenuRun, presses its buttons by scene path and compares what the
 * page shows with what Prefs holds. Ownership is a string with one character per bike, '1' for
 * owned, while coins and the bike unlocked last are integers. The page takes these up when
 * garage() shows it, so a case that needs a certain balance or string writes it between open() and
 * garage(), or refreshes the page afterwards. Browse and buy presses act after a delay, which
 * makes the time passed to each tap part of the test. The last case checks the bike catalogue
 * without a menu.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../MenuRun.h"
#include "engine/prefs/Prefs.h"
#include "menu/MenuPageNames.h"
#include "progress/GameEnum.h"
#include "menu/UpgradeHandHelp.h"
#include "race/BikeData.h"

namespace {

using eng::Prefs;
using test::MenuRun;

// Paths into the menu scene: moving or renaming one of these objects there breaks the cases that
// press it.
constexpr const char* kNext = "Canvas/UpgradePage/NextCar";
constexpr const char* kPrevious = "Canvas/UpgradePage/PreviousCar";
constexpr const char* kBuy = "Canvas/UpgradePage/CarBuy";
// The object called ShareBtn carries the offer to unlock a bike by watching a video.
constexpr const char* kVideo = "Canvas/UpgradePage/ShareBtn";
constexpr const char* kSelect = "Canvas/UpgradePage/SelectBtn";
// A named button acts 0.4 s after the press; a browse then swaps the bike 0.5 s later, when the
// buttons take presses again.
constexpr double kDispatch = 0.45, kBrowse = 0.95;

// Reads the price from the same catalogue as the game, so a new price in the assets needs no
// change here. EXPECT does not stop on a failed load, but at() then throws for a missing bike and
// the case fails there.
int priceOf(int bike) {
    BikeCatalog c;
    std::string err;
    EXPECT_TRUE(loadBikeCatalog(DR_ASSETS_DIR, c, err)) << err;
    return c.bikes.at(size_t(bike)).price;
}

// Puts each TEST_F on an open garage page with an ad service present. Cases that need other Prefs
// or no ad service before the page first opens use a plain TEST with their own MenuRun.
class Garage : public ::testing::Test {
protected:
    void SetUp() override {
        run.open(true);
        run.garage();
    }
    UpgradePage& up() { return run.up(); }
    /// Which of select, buy and video the page shows.
    std::string buttons() {
        // The names are joined in a fixed order, each with a trailing space, so comparing with
        // "select " also proves that buy and video are hidden.
        std::string s;
        if (MenuRun::shown(up().selectBtn)) s += "select ";
        if (MenuRun::shown(up().buyBtn)) s += "buy ";
        if (MenuRun::shown(up().ShareBtn)) s += "video ";
        return s;
    }
    // Moves one bike per tap and waits out the swap, since the buttons refuse presses until it is
    // over. The target must lie in 0 to 9: browsing stops at both ends, so another number would
    // keep a loop running.
    void browseTo(int bike) {
        while (up().carIndex < bike) run.tap(kNext, kBrowse);
        while (up().carIndex > bike) run.tap(kPrevious, kBrowse);
    }
    std::vector<float> bars() {
        // The order matters to the bar case, which reads index 0 as performance and index 2 as
        // acceleration.
        return {up().bikePerformance->fillAmount, up().bikeSpeed->fillAmount, up().bikeAcceleration->fillAmount};
    }

    MenuRun run;
};

TEST_F(Garage, FreshInstallOpensOnTheStarterBikeReadyToSelect) {
    EXPECT_EQ(up().carIndex, 0);
    EXPECT_EQ(up().truckPowerTxt->text, "38 HP");
    EXPECT_EQ(up().vehicleNameTxt->text, "RONDAI RX450R ");
    EXPECT_EQ(up().totalCoinsText->text, "0");
    EXPECT_EQ(buttons(), "select ");
    EXPECT_FALSE(MenuRun::shown(up().previousBtn));
    EXPECT_TRUE(MenuRun::shown(up().nextBtn));
    ASSERT_EQ(up().myCars.size(), 10u);
    for (size_t i = 0; i < up().myCars.size(); ++i) EXPECT_EQ(up().myCars[i]->activeSelf(), i == 0) << i;
    // The details come from the bike data the race builds its bikes from.
    EXPECT_EQ(up().truckWeightTxt->text, "190 KG");
    EXPECT_EQ(up().truckTorqueTxt->text, "1500 N");
    EXPECT_EQ(up().truckChassisTxt->text, "5.0 HZ");
    EXPECT_EQ(up().vehicleCostArray.size(), 10u);
}

TEST_F(Garage, AVideoBikeOffersOnlyTheVideoAndAPaidVideoUnlocksIt) {
    run.tap(kNext, kBrowse);
    ASSERT_EQ(up().carIndex, 1);
    EXPECT_EQ(buttons(), "video ");
    EXPECT_EQ(up().vehicleNameTxt->text, "HUSKARD FX450");
    EXPECT_TRUE(up().myCars[1]->activeSelf());
    EXPECT_FALSE(up().myCars[0]->activeSelf());

    // 0.05 s is far below the 0.4 s dispatch delay of the other buttons, so the card has to come
    // up with the press itself.
    run.tap(kVideo, 0.05);
    EXPECT_NE(MenuRun::card(eng::HouseAdKind::Rewarded), nullptr);
    // Non-zero while a reward is pending; it must be back at 0 once the reward is paid.
    EXPECT_EQ(run.adManager->rewardadnum, 4);
    // At about 4.55 s nothing may be paid yet, and one second later, at about 5.55 s, it must be.
    // The two checks enclose the moment at which the video pays.
    run.d().advance(4.5);
    EXPECT_EQ(Prefs::getString(GameEnum::vehiclePurchased), "1000000000") << "nothing is given before the video ends";

    run.d().advance(1.0);
    // The character at index 1 turned to '1', which is bike 1; the starter bike keeps index 0.
    EXPECT_EQ(Prefs::getString(GameEnum::vehiclePurchased), "1100000000");
    EXPECT_EQ(Prefs::getInt(GameEnum::latestbikeUnlocked), 1);
    EXPECT_EQ(run.adManager->rewardadnum, 0);
    EXPECT_EQ(buttons(), "select ");
}

// Eight NEXT presses and UNLOCK inside the dispatcher's 0.4 s: the video asked for on bike 1 unlocks
// bike 1, though the presses have browsed on to bike 9 (a 15000-coin bike) by the time it pays.
TEST_F(Garage, AnUnlockVideoPaysForTheBikeItWasAskedFor) {
    run.tap(kNext, kBrowse);
    ASSERT_EQ(up().carIndex, 1);
    for (int i = 0; i < 8; ++i) {
        // canTap presses as well as reports, so these calls are the eight presses. From bike 1
        // they lead to 1 + 8 = 9, the index expected at the end.
        ASSERT_TRUE(run.canTap(kNext));
        run.d().frames(1);
    }
    run.tap(kVideo, 0.05);
    ASSERT_NE(MenuRun::card(eng::HouseAdKind::Rewarded), nullptr);
    run.d().advance(6);
    // The game stands still under the video; the presses queued before it browse on once it closes.
    if (auto* card = MenuRun::card(eng::HouseAdKind::Rewarded)) run.tap(card->closeButton->path());
    run.d().advance(1);
    EXPECT_EQ(up().carIndex, 9) << "the presses browse on after the video";
    // The bike must be noted when the video is asked for. Using carIndex at payment could unlock a
    // different bike once presses have moved the page on.
    EXPECT_EQ(Prefs::getString(GameEnum::vehiclePurchased), "1100000000");
    EXPECT_EQ(Prefs::getInt(GameEnum::latestbikeUnlocked), 1);
}

TEST(GarageVideo, WithoutAnAdServiceTheVideoButtonDoesNothing) {
    MenuRun bare;
    bare.open(false);
    bare.garage();
    while (bare.up().carIndex < 3) bare.tap(kNext, kBrowse);
    // A full second outlasts the 0.4 s dispatch, so an unchanged string means that the press had
    // no effect and not that it came too early.
    bare.tap(kVideo, 1);
    EXPECT_EQ(Prefs::getString(GameEnum::vehiclePurchased), "1000000000");
    EXPECT_TRUE(MenuRun::shown(bare.up().ShareBtn));
}

TEST(GarageBuy, NeedsTheWholePriceAndChargesOnce) {
    const int price = priceOf(2);
    struct Case {
        int coins;
        bool bought;
    };
    // One coin short, the exact price, and enough for two. The last case is the one that can
    // expose a double charge: a second purchase would leave 250 coins instead of price + 250.
    for (Case c : {Case{price - 1, false}, Case{price, true}, Case{2 * price + 250, true}}) {
        SCOPED_TRACE(c.coins);
        MenuRun r;
        r.open(true);
        // Written before garage() so that the page opens with this balance.
        Prefs::setInt(GameEnum::totalCoins, c.coins);
        r.garage();
        while (r.up().carIndex < 2) r.tap(kNext, kBrowse);
        EXPECT_EQ(r.up().priceText->text, std::to_string(price));
        r.tap(kBuy, kDispatch);
        // A second press while the page still shows the button never charges twice.
        if (c.bought) {
            EXPECT_FALSE(r.canTap(kBuy));
        }
        // Calls the handler directly, past the hidden button, so the page itself has to refuse a
        // bike that is already owned. With too few coins it is a second refused attempt and must
        // change nothing either.
        r.up().BuyClick(2);
        const int left = c.bought ? c.coins - price : c.coins;
        EXPECT_EQ(Prefs::getInt(GameEnum::totalCoins), left);
        EXPECT_EQ(r.up().totalCoinsText->text, std::to_string(left));
        EXPECT_EQ(Prefs::getString(GameEnum::vehiclePurchased), c.bought ? "1010000000" : "1000000000");
        EXPECT_EQ(Prefs::getInt(GameEnum::latestbikeUnlocked), c.bought ? 2 : 0);
        EXPECT_EQ(MenuRun::shown(r.up().selectBtn), c.bought);
        EXPECT_EQ(MenuRun::shown(r.up().buyBtn), !c.bought);
    }
}

TEST(GarageBuy, TooFewCoinsShakeThePriceTurnItRedAndPulseTheStoreButton) {
    MenuRun r;
    r.open();
    Prefs::setInt(GameEnum::totalCoins, priceOf(2) - 1);
    r.garage();
    while (r.up().carIndex < 2) r.tap(kNext, kBrowse);
    eng::Text& price = *r.up().priceText;
    std::string err;
    eng::SceneObject* storeButton = r.d().find("Canvas/UpgradePage/Store", err);
    ASSERT_NE(storeButton, nullptr) << err;
    auto& store = *storeButton;
    // Position and colour are noted before the press, as the refusal animates both and has to
    // bring them back.
    const glm::vec3 rest = price.owner()->localPosition();
    const eng::Color colour = price.color;
    r.tap(kBuy, kDispatch);
    // The largest values over 20 frames are kept because the shake passes through its rest
    // position and the pulse comes and goes; a single frame could miss them.
    float swing = 0, grown = 0;
    bool red = false;
    for (int f = 0; f < 20; ++f) {
        r.d().frames(1);
        swing = std::max(swing, std::fabs(price.owner()->localPosition().x - rest.x));
        grown = std::max(grown, store.localScale().x);
        red = red || (price.color.r > 0.9f && price.color.g < 0.4f);
    }
    EXPECT_GT(swing, 3.0f) << "the price does not shake";
    EXPECT_TRUE(red) << "the price does not turn red";
    EXPECT_GT(grown, 1.1f) << "the store button does not pulse";
    r.d().advance(1.5);
    // An exact comparison: the shake has to restore the position, since a small leftover would add
    // up over repeated refusals.
    EXPECT_EQ(price.owner()->localPosition(), rest);
    EXPECT_EQ(price.color, colour);
    EXPECT_FLOAT_EQ(store.localScale().x, 1.0f);
    EXPECT_EQ(Prefs::getInt(GameEnum::totalCoins), priceOf(2) - 1) << "a refusal changes nothing";
}

TEST_F(Garage, ReopensOnTheBikeBoughtLastWithBothWaysToBrowse) {
    Prefs::setInt(GameEnum::totalCoins, priceOf(2));
    // The page is already open, so it has to be told about the coins just written.
    up().UpdateCoinText();
    browseTo(2);
    run.tap(kBuy, kDispatch);
    // Leaves bike 0 in view, so that opening on bike 2 later can come only from the stored
    // purchase and not from the last bike looked at.
    browseTo(0);
    // Back in the menu later (after a race, or on the next launch): the garage opens on the new bike.
    run.open(true);
    run.garage();
    EXPECT_EQ(up().carIndex, 2);
    EXPECT_TRUE(up().myCars[2]->activeSelf());
    EXPECT_FALSE(up().myCars[0]->activeSelf());
    EXPECT_EQ(up().vehicleNameTxt->text, "450 SR-F");
    EXPECT_EQ(buttons(), "select ");
    EXPECT_TRUE(MenuRun::shown(up().previousBtn));
    EXPECT_TRUE(MenuRun::shown(up().nextBtn));
    run.tap(kPrevious, kBrowse);
    EXPECT_EQ(up().carIndex, 1);
}

// Each place in the list adds 0.05 to all three bars, capped at 1. A bar that starts at 0.7 is
// full after six presses and stays there for the other three.
TEST_F(Garage, TheBarsRiseAStepPerPressUpToFullAndFallBack) {
    std::vector<float> start = bars();
    for (int press = 1; press <= 9; ++press) {
        run.tap(kNext, kBrowse);
        std::vector<float> now = bars();
        for (size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(now[i], std::min(1.0f, start[i] + 0.05f * float(press)), 1e-5f) << press;
    }
    EXPECT_FLOAT_EQ(bars()[2], 1.0f) << "the fullest bar stops at full";
    run.tap(kPrevious, kBrowse);
    // Nine presses forward and one back leave eight steps, start + 0.40. There is no cap in this
    // check, so the first bar has to start at 0.6 or lower.
    EXPECT_NEAR(bars()[0], start[0] + 0.05f * 8, 1e-5f);
}

TEST_F(Garage, BothEndsOfTheListStop) {
    EXPECT_FALSE(run.canTap(kPrevious)) << "no way back from the first bike";
    // The handler is called directly, as the button is hidden here; the page must hold the index
    // at 0 by itself.
    up().PreviousClick();
    run.d().advance(kBrowse);
    EXPECT_EQ(up().carIndex, 0);
    browseTo(9);
    EXPECT_EQ(up().vehicleNameTxt->text, "TN RACING MK300");
    EXPECT_FALSE(MenuRun::shown(up().nextBtn));
    EXPECT_FALSE(run.canTap(kNext));
    // Two calls in a row, so a limit that failed on either one would show as an index past 9.
    up().NextClick();
    up().NextClick();
    run.d().advance(kBrowse);
    EXPECT_EQ(up().carIndex, 9);
    EXPECT_TRUE(up().myCars[9]->activeSelf());
    EXPECT_EQ(buttons(), "buy ");
}

TEST_F(Garage, BrowseButtonsRefusePressesWhileTheBikesSwap) {
    // 0.65 s after the press lies between the dispatch at 0.4 s and the end of the swap at 0.9 s,
    // when the bikes are out of view. The further 0.6 s below lead to 1.25 s, well past it.
    run.tap(kNext, kDispatch + 0.2);
    EXPECT_FALSE(run.canTap(kNext));
    EXPECT_FALSE(run.canTap(kPrevious));
    EXPECT_GT(up().bikesParent->position().y, 1.0f) << "the bikes are lifted out of view";
    run.d().advance(0.6);
    EXPECT_NEAR(up().bikesParent->position().y, 0.0f, 1e-4f);
    EXPECT_EQ(up().carIndex, 1);
    EXPECT_TRUE(run.canTap(kNext));
}

TEST_F(Garage, SelectGoesOnToTheLevels) {
    run.tap(kSelect, 0.1);
    EXPECT_FALSE(run.up().object().activeInHierarchy());
    EXPECT_TRUE(MenuRun::shown(PageHandler::_instance->pageObject(MenuPageNames::levelSelection)));
}

TEST(GarageHint, ShowsOnceForFiveSecondsOnTheFirstVisitOnly) {
    MenuRun run;
    run.open(true);
    run.garage();
    auto* hint = run.up().object().get<UpgradeHandHelp>();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(MenuRun::shown(hint->handHelpObj));
    EXPECT_EQ(Prefs::getInt("handhelp"), 1);
    // The hint is still up at 4.8 s and gone at 5.2 s, which places its end around the five
    // seconds.
    run.d().advance(4.8);
    EXPECT_TRUE(MenuRun::shown(hint->handHelpObj));
    EXPECT_LT(hint->handImg->localScale().x, 0.999f) << "the hand pulses";
    run.d().advance(0.4);
    EXPECT_FALSE(MenuRun::shown(hint->handHelpObj));

    MenuRun later;
    later.open(true);
    // A new MenuRun starts like a fresh install, so the mark of an earlier visit is written by
    // hand before the page opens.
    Prefs::setInt("handhelp", 1);
    later.garage();
    auto* again = later.up().object().get<UpgradeHandHelp>();
    EXPECT_FALSE(MenuRun::shown(again->handHelpObj));
}

TEST(GarageOwnership, AStoredStringOfAnyShapeReadsSafelyAndIsWrittenBackWhole) {
    struct Case {
        std::string stored, readsAs, afterBuyingBike2;
    };
    // A short string is filled up with '0', a character other than '1' reads as '0', the first
    // place becomes '1', and places past the tenth are kept. So "11x1?00001" reads as
    // "1101000001", and buying bike 2 sets index 2 to give "1111000001".
    const Case cases[] = {
        {"1", "1000000000", "1010000000"},
        {"", "1000000000", "1010000000"},
        {"0000000000", "1000000000", "1010000000"},
        {"11x1?00001", "1101000001", "1111000001"},
        {"100100000011", "100100000011", "101100000011"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stored \"" + c.stored + "\"");
        MenuRun run;
        run.open(true);
        Prefs::setString(GameEnum::vehiclePurchased, c.stored);
        Prefs::setInt(GameEnum::totalCoins, 100000);
        run.garage();
        EXPECT_EQ(run.up().vehiclePurchasedStr, c.readsAs);
        EXPECT_TRUE(MenuRun::shown(run.up().selectBtn)) << "bike 0 is always owned";
        while (run.up().carIndex < 9) run.tap(kNext, kBrowse);  // every place is looked at, none past the end
        // The page stands on bike 9 here, so the argument and not carIndex decides which bike is
        // bought.
        run.up().BuyClick(2);
        EXPECT_EQ(Prefs::getString(GameEnum::vehiclePurchased), c.afterBuyingBike2);
        // 10 and -1 are the nearest numbers outside the list. The twelve-character string does
        // have a place 10, so the limit must come from the list of bikes and not from the length
        // of the string.
        run.up().BuyClick(10);
        run.up().BuyClick(-1);
        EXPECT_EQ(Prefs::getString(GameEnum::vehiclePurchased), c.afterBuyingBike2)
            << "no place past the list is bought";
    }
}

// Up the price list every figure the garage shows says the bike is better: more power, a stronger
// booster, less weight, stiffer suspension; and the power is a dirt bike's.
TEST(GarageFigures, GoUpThePriceList) {
    BikeCatalog c;
    std::string err;
    ASSERT_TRUE(loadBikeCatalog(DR_ASSETS_DIR, c, err)) << err;
    for (size_t i = 1; i < c.bikes.size(); ++i) {
        const BikeData &a = c.bikes[i - 1], &b = c.bikes[i];
        SCOPED_TRACE(b.name);
        // The catalogue has to be sorted by rising price, as the comparisons below treat the
        // neighbour before as the cheaper bike. Power must rise at every step, while booster,
        // weight and suspension may stay level.
        ASSERT_GT(b.price, a.price);
        EXPECT_GT(b.power, a.power);
        EXPECT_GE(b.boostSpeed, a.boostSpeed);
        // Weight is the chassis plus both wheels, so a lighter frame cannot hide heavier wheels.
        EXPECT_LE(b.chassisMass + 2 * b.wheelMass, a.chassisMass + 2 * a.wheelMass);
        EXPECT_GE(b.suspensionHz, a.suspensionHz);
        EXPECT_LT(b.wheelDamping, a.wheelDamping) << "it rolls more freely";
    }
    // Checking the two ends is enough: power rises from bike to bike, so the others lie between
    // them.
    EXPECT_GE(c.bikes.front().power, 25);
    EXPECT_LE(c.bikes.back().power, 70);
}

}  // namespace
