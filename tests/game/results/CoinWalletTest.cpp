/*
 * Checks that coin credits stop at the 32-bit limit, that a spend needs the full price, and that a
 * store credit reaches the pages showing the balance. The wallet tests seed the balance through
 * Prefs and compare what the call reports with what was stored. The AddCoins tests go through
 * StorePage instead: first with no page alive, then with the store, complete and fail pages open,
 * and at last after a scene load has taken those pages away.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "../RaceFixture.h"
#include "engine/ui/Text.h"
#include "progress/CoinWallet.h"
#include "progress/GameEnum.h"
#include "menu/StorePage.h"
#include "race/GameManager.h"
#include "race/LevelCompletePage.h"
#include "race/LevelFailPage.h"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

TEST(CoinWallet, CreditsStopAtTheLargestBalanceAndNeverGoNegative) {
    struct Case {
        int32_t before;
        int64_t coins;
        int32_t after;
    } cases[] = {
        {100, 2500, 2600}, {0, 0, 0},          {kMax - 10, 100, kMax},  // would overflow a 32-bit signed integer
        {kMax, 1, kMax},   {kMax, kMax, kMax}, {500, -200, 500},  // a negative credit is refused
    };
    for (const auto& c : cases) {
        // Seeding inside the loop keeps the cases independent of their order. For kMax - 10 plus
        // 100 the sum would pass the limit by 90, so the balance has to stop at kMax.
        eng::Prefs::setInt(GameEnum::totalCoins, c.before);
        EXPECT_EQ(CoinWallet::Credit(c.coins), c.after) << c.before << " + " << c.coins;
        EXPECT_EQ(eng::Prefs::getInt(GameEnum::totalCoins), c.after);
    }
}

TEST(CoinWallet, SpendingNeedsTheWholePrice) {
    eng::Prefs::setInt(GameEnum::totalCoins, 300);
    // One coin short, then a negative price: both must be refused and leave the 300 alone before a
    // spend of exactly 300 empties the wallet.
    EXPECT_FALSE(CoinWallet::Spend(301));
    EXPECT_FALSE(CoinWallet::Spend(-5));
    EXPECT_EQ(CoinWallet::Balance(), 300);
    EXPECT_TRUE(CoinWallet::Spend(300));
    EXPECT_EQ(CoinWallet::Balance(), 0);
}

TEST(AddCoins, WithNoPageAliveStillStoresTheBalance) {
    eng::Prefs::setInt(GameEnum::totalCoins, 100);
    StorePage::AddCoins(2500);
    EXPECT_EQ(eng::Prefs::getInt(GameEnum::totalCoins), 2600);
    eng::Prefs::setInt(GameEnum::totalCoins, kMax - 1);
    StorePage::AddCoins(2500);
    EXPECT_EQ(eng::Prefs::getInt(GameEnum::totalCoins), kMax);
}

TEST(AddCoins, RefreshesTheStoreAndRacePagesThatStillExist) {
    test::GameRun run;
    run.race(test::Mode::twoPlayers, 1, 0);
    run.d().frames(3);
    auto& w = run.engine().world();
    // A store page beside the race pages.
    auto* storeObj = w.create("Store");
    // Kept alive past the scene so its last text can be read after the pages are gone.
    eng::InstanceRef<eng::Text> storeText(w.create("CoinsText", storeObj)->add<eng::Text>());
    auto* store = storeObj->add<StorePage>();
    store->coinsText = storeText.get();
    GameManager::_instance->raceCompletePage->setActive(true);
    auto* fail = w.findAny("Canvas/LevelFailPage");
    ASSERT_NE(fail, nullptr);
    fail->setActive(true);
    run.d().frames(2);
    ASSERT_TRUE(StorePage::_instance.exists() && LevelCompletePage::_instance.exists() &&
                LevelFailPage::_instance.exists());
    EXPECT_TRUE(LevelFailPage::isLevelFail);

    // Set after the pages have opened, so nothing paid on opening enters the sum: 100 + 2500 =
    // 2600.
    eng::Prefs::setInt(GameEnum::totalCoins, 100);
    StorePage::AddCoins(2500);
    EXPECT_EQ(storeText->text, "2600") << "at once, no frame needed";
    EXPECT_EQ(LevelCompletePage::_instance->totalCoinsText->text, "2600");
    EXPECT_EQ(LevelCompletePage::_instance->levelRewardTxt->text, "2500") << "the amount just added";
    EXPECT_EQ(LevelFailPage::_instance->totalCoinsText->text, "2600");

    // Once their scene is gone the references stay readable but the pages are skipped.
    std::string err;
    ASSERT_TRUE(run.d().load("GameScene", err)) << err;
    EXPECT_FALSE(StorePage::_instance.exists());
    EXPECT_FALSE(LevelCompletePage::_instance.exists());
    StorePage::AddCoins(10);
    EXPECT_EQ(eng::Prefs::getInt(GameEnum::totalCoins), 2610);
    // The store moved on to 2610 while the kept text still shows 2600, which proves the page was
    // skipped.
    EXPECT_EQ(storeText->text, "2600");
}

}  // namespace
