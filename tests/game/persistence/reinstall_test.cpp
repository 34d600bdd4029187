/*
 * Buys four products in a running game, reinstalls it and restores the store's transactions twice,
 * checking that each purchase comes back and is counted once.
 */
#include "game/services/purchases/i_iap_service.h"
#include "game/shop/growth_fund/i_growth_fund_model.h"
#include "game/shop/iap/i_iap_persistence.h"
#include "game/shop/new_years_boost/i_new_years_boost_model.h"
#include "tests/game/game_fixture.h"

namespace brackwold {
namespace {

class ReinstallTest : public GameTest {};

TEST_F(ReinstallTest, WhatWasBoughtToKeepComesBackWithARestoreOnce) {
    struct Case {
        const char* StoreId;
        int Id;
        // Asks the model that knows of the purchase. The last two rows return true without asking
        // one, so for them only the purchased amount is tested.
        std::function<bool()> Owned;
    };
    const Case cases[] = {
        {"brackwold.growth_fund", 190, [this] { return Resolve<IGrowthFundModel>().IsPurchased().Value(); }},
        {"brackwold.new_years_boost", 195, [this] { return Resolve<INewYearsBoostModel>().IsPurchased().Value(); }},
        {"brackwold.area.mines", 40, [] { return true; }},
        {"brackwold.jewels.starter", 170, [] { return true; }},
    };
    Play("chapter 12 \n restart \n wait 2");
    for (const Case& each : cases) {
        Resolve<IIapService>().InitiatePurchase(each.StoreId);
        Play("tap payButton \n wait 2");
        EXPECT_EQ(Resolve<IIapPersistence>().GetPurchasedAmount(each.Id).Value(), 1) << each.StoreId;
        EXPECT_TRUE(each.Owned()) << each.StoreId;
    }
    Play("reinstall \n chapter 12 \n restart \n wait 2");
    // The second restore must change nothing: if it counted the same transaction again, the amount
    // would be 2 instead of 1.
    for (int restore = 0; restore < 2; ++restore) {
        Resolve<IIapService>().RestoreTransactions();
        Play("wait 2");
        for (const Case& each : cases) {
            EXPECT_EQ(Resolve<IIapPersistence>().GetPurchasedAmount(each.Id).Value(), 1) << each.StoreId;
            EXPECT_TRUE(each.Owned()) << each.StoreId;
        }
    }
}

} // namespace
} // namespace brackwold
