/*
 * Buys an offer, crashes the game shortly after the payment, and checks that the goods and the
 * offer's own records each came once. A table supplies the offers, each with the steps that put it
 * on sale and a function that counts its recorded purchases. The check compares holdings before
 * and after, as sums over the payout's countable items, and reads the store's account file for
 * purchases still open. How to play steps and how to wait are passed in by the caller.
 */
#include "tests/game/shop/purchase_records.h"

#include "base/files/i_file_system.h"
#include "base/records/serialization.h"
#include "engine/device/local_store.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/item_catalog.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "game/services/purchases/iap_payout_provider.h"
#include "game/shop/events/offer_list/i_offer_list_model.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/iap/iap_savegame.h"
#include "game/shop/merchant/i_merchant_persistence.h"
#include "game/shop/packages/i_iap_package_model.h"

#include <algorithm>

namespace brackwold {

// The header fixes the length at three, and the parameterised test picks its case by index, so a
// new row needs the declared size raised too.
const PurchaseRecordCase PurchaseRecordCases[] = {
    {"MerchantOffer", "brackwold.merchant.daily.coins", "chapter 12 \n wait 1",
     [](const Harness& game) {
         const IMerchantPersistence& merchant = game.Resolve<IMerchantPersistence>();
         const auto& bought = merchant.MerchantOffersBought();
         // The day's bought mark and the loyalty point.
         const int marks = static_cast<int>(std::ranges::count(bought.Items(), 94));
         // Both records must agree: one mark at loyalty level 1 gives 1, while one mark at level 2
         // gives -1.
         return marks == merchant.MerchantLoyaltyLevel().Value() ? marks : -1;
     }},
    {"OfferListBundle", "brackwold.offer_list.first",
     "chapter 3 \n notification-switch DailyRewardsRefreshed off \n wait 3 \n clock +1d \n wait 2",
     [](const Harness& game) {
         const IOfferListModel& list = game.Resolve<IOfferListModel>();
         return list.OfferBought(340) == list.TotalPurchases() ? list.TotalPurchases() : -1;
     }},
    {"HeroShardPack", "brackwold.hero_shards.small", "chapter 5 \n wait 2",
     [](const Harness& game) {
         int bought = 0;
         for (const auto& [pack, heroes] :
              game.Resolve<IapSavegame>().RotatingHeroShardsOfferSavegame.BoughtHeroIdsByOffer)
             bought += static_cast<int>(heroes.size());
         // Heroes are added up over all packs, so a second grant shows as 2 whether it falls in
         // the same pack or another.
         return bought;
     }},
};

namespace {

/// What of a payout the sweep counts: currencies but energy, which is capped and would not add up, and hero shards.
/// Each counted item with its holding now.
std::vector<std::pair<std::int64_t, std::int64_t>> CountedItems(const Harness& game, const ItemList& payout) {
    // Items of other kinds are left out of both sums, so the grant of such an item is not checked
    // here.
    const ItemCatalog& catalog = game.Resolve<ItemCatalog>();
    std::vector<std::pair<std::int64_t, std::int64_t>> counted;
    for (const ItemDto& item : payout) {
        const Item& data = catalog.GetItem(item.Id).Item;
        if (data.ItemType == ItemType::Currencies && data.CurrencyType != CurrencyType::Energy)
            counted.emplace_back(item.Amount,
                                 game.Resolve<ICurrenciesPersistence>().GetCurrency(data.CurrencyType).Value());
        else if (data.ItemType == ItemType::HeroShards)
            counted.emplace_back(item.Amount, game.Resolve<IHeroFeatureModel>().GetHero(data.HeroId).Shards().Value());
    }
    return counted;
}

// Adds up unlike things, such as coins and shards, so only the difference between two calls means
// anything. An item on two lines of the payout would add its holding twice.
std::int64_t PaidHoldings(const Harness& game, const ItemList& payout) {
    std::int64_t held = 0;
    for (const auto& [amount, holding] : CountedItems(game, payout))
        held += holding;
    return held;
}

std::int64_t PaidAmount(const Harness& game, const ItemList& payout) {
    std::int64_t paid = 0;
    for (const auto& [amount, holding] : CountedItems(game, payout))
        paid += amount;
    return paid;
}

} // namespace

void BuyAndCrash(Harness& game, const PurchaseRecordCase& bought, int frames,
                 const std::function<void(std::string_view)>& play, const Settle& settle) {
    play(bought.Setup);
    IIapPackageModel* const* package = game.Resolve<IShopModel>().IapsByStoreId().Find(bought.StoreId);
    ASSERT_TRUE(package) << bought.StoreId;
    ASSERT_TRUE((*package)->AvailableForPurchase().Value()) << bought.StoreId << " is not for sale";
    // The payout is kept as a local copy, so the same list measures the holdings before the crash
    // and after both starts.
    const ItemList payout = game.Resolve<IIapPayoutProvider>().GetPayout(bought.StoreId);
    const std::int64_t before = PaidHoldings(game, payout);
    const std::int64_t paid = PaidAmount(game, payout);
    // With nothing countable in the payout, the holdings check would pass without any grant.
    ASSERT_GT(paid, 0) << bought.StoreId;
    ASSERT_EQ(bought.Records(game), 0);
    (*package)->InitiatePurchase();
    play("until payButton \n tap payButton");
    game.Step(frames);
    game.Crash();
    // Looks everything up through the game on each call, so it still works after a relaunch. It
    // accepts more than was paid, and any record count but 0: a double grant then ends the wait
    // and fails at the exact checks below.
    const auto isSettled = [&] {
        return PaidHoldings(game, payout) - before >= paid && bought.Records(game) != 0 && OpenAtTheStore(game) == 0;
    };
    settle(isSettled);
    EXPECT_EQ(PaidHoldings(game, payout) - before, paid) << "granted once";
    EXPECT_EQ(bought.Records(game), 1) << "recorded once";
    EXPECT_EQ(OpenAtTheStore(game), 0U) << "confirmed";
    // Confirmed by now: a later start brings it no more.
    game.Restart();
    settle(isSettled);
    EXPECT_EQ(PaidHoldings(game, payout) - before, paid);
    EXPECT_EQ(bought.Records(game), 1);
}

// An account file that cannot be read counts as no open purchases.
std::size_t OpenAtTheStore(const Harness& game) {
    const std::optional<std::string> account = game.Files().Read(LocalStore::AccountFile, 1 << 20);
    return account ? ParseRecord<LocalStoreAccount>(*account).Open.size() : 0;
}

} // namespace brackwold
