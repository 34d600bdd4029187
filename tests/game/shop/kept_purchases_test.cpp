#include "base/json/json.h"
#include "engine/assets/assets.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/modes/arena/i_arena_model.h"
#include "game/modes/arena/i_arena_persistence.h"
#include "game/modes/boss_event/i_boss_event_feature_persistence.h"
#include "game/modes/boss_event/ui/boss_event_panel_view.h"
#include "game/modes/dungeon/i_time_limited_event_persistence.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_mega_model.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_normal.h"
#include "game/online/cloud/baked_bundles.h"
#include "game/shop/events/offer_list/i_offer_list_model.h"
#include "game/shop/events/offer_road/i_offer_road_model.h"
#include "game/shop/events/treasure_road/i_endless_treasure_road_model.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/merchant/i_merchant_persistence.h"
#include "game/shop/packages/i_iap_package_model.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "playtest/core/script.h"
#include "playtest/steps/schedule_steps.h"
#include "tests/game/game_fixture.h"
#include "tests/game/online/later_bundle.h"
#include "tests/game/shop/purchase_records.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include <fmt/format.h>

namespace brackwold {
namespace {

/// An offer that keeps what its purchase was for (an event, a tier, a period) until the store delivers it.
struct KeptPurchaseCase {
    const char* Name;
    const char* StoreId;
    /// Steps that put the offer on sale.
    std::function<void(Harness&)> Setup;
    /// The event, tier or period that runs.
    std::function<std::string(Harness&)> Current;
    /// Starts the purchase as the offer's button does; none for the offer's package.
    std::function<void(Harness&)> Start;
    /// On to the next event.
    std::function<void(Harness&)> Next;
    /// Whether a purchase delivered now counted in the event that runs, and paid its step there.
    std::function<bool(Harness&)> CountsNow;
};

void PrintTo(const KeptPurchaseCase& kept, std::ostream* out) {
    *out << kept.Name;
}

void OpenBossEvent(Harness& game) {
    game.Resolve<IPanelManagementService>().Open<BossEventPanelView>();
    game.Wait(2);
}

const KeptPurchaseCase KeptPurchaseCases[] = {
    {"ArenaBank", "brackwold.arena.piggy_bank",
     [](Harness& game) {
         RunScript(game, "chapter 18");
         game.WaitUntil([&] { return game.Resolve<IArenaFeatureModel>().CurrentArena() != nullptr; }, "the arena");
     },
     [](Harness& game) { return game.Resolve<IArenaFeatureModel>().ArenaId(); }, nullptr,
     [](Harness& game) {
         game.Restart(TimeSpan::FromDays(5));
         game.WaitUntil([&] { return game.Resolve<IArenaFeatureModel>().CurrentArena() != nullptr; }, "the arena");
         game.Resolve<IArenaPersistence>().CollectedCurrentWeaponTokens().Set(70);
     },
     [](Harness& game) {
         IArenaPersistence& arena = game.Resolve<IArenaPersistence>();
         // The bank of this arena broken, and its tokens taken.
         return arena.GetPurchasedAmount(132).Value() == 1 && arena.CollectedCurrentWeaponTokens().Value() == 4;
     }},
    {"OfferRoad", "brackwold.offer_road.small",
     [](Harness& game) { RunScript(game, "chapter 4 \n wait 3 \n key back"); },
     [](Harness& game) { return std::to_string(game.Resolve<IOfferRoadModel>().CurrentEventId().Value()); },
     [](Harness& game) {
         game.Resolve<IOfferRoadModel>().InitiatePurchase(2);
         game.Step();
     },
     [](Harness& game) { RunScript(game, "clock +6d \n wait 2"); },
     [](Harness& game) { return game.Resolve<IOfferRoadModel>().CurrentRewardLevel().Value() == 3; }},
    {"TreasureRoad", "brackwold.treasure_road.small",
     [](Harness& game) { RunScript(game, "chapter 6 \n wait 3 \n key back"); },
     [](Harness& game) { return std::to_string(game.Resolve<IEndlessTreasureRoadModel>().CurrentEventId().Value()); },
     [](Harness& game) {
         game.Resolve<IEndlessTreasureRoadModel>().InitiatePurchase(3);
         game.Step();
     },
     [](Harness& game) { RunScript(game, "clock +6d \n wait 2"); },
     [](Harness& game) { return game.Resolve<IEndlessTreasureRoadModel>().CurrentRewardLevel().Value() == 4; }},
    {"OfferList", "brackwold.offer_list.first",
     [](Harness& game) {
         RunScript(game, "chapter 3 \n notification-switch DailyRewardsRefreshed off \n wait 3 \n clock +1d \n wait 2");
     },
     [](Harness& game) { return game.Resolve<IOfferListModel>().Id(); }, nullptr,
     [](Harness& game) { RunScript(game, "clock +3d \n wait 2"); },
     [](Harness& game) { return game.Resolve<IOfferListModel>().OfferBought(340) == 1; }},
    {"LuckyWheel", "brackwold.wheel.tokens", [](Harness& game) { RunScript(game, "chapter 4 \n restart \n wait 2"); },
     [](Harness& game) { return std::to_string(game.Resolve<ILuckyWheelNormalModel>().Id()); }, nullptr,
     [](Harness& game) { RunScript(game, "restart +7d \n wait 3"); },
     [](Harness& game) { return game.Resolve<ILuckyWheelNormalModel>().OfferBought(360); }},
    {"MegaLuckyWheel", "brackwold.megawheel.tickets",
     [](Harness& game) { RunScript(game, "chapter 4 \n restart \n wait 2"); },
     [](Harness& game) { return std::to_string(game.Resolve<ILuckyWheelMegaModel>().Id()); }, nullptr,
     [](Harness& game) { RunScript(game, "restart +6d \n wait 3"); },
     [](Harness& game) { return game.Resolve<ILuckyWheelMegaModel>().OfferBought(370); }},
    {"BossEventOffer", "brackwold.boss.brawl_supplies",
     [](Harness& game) {
         RunScript(game, "chapter 21 \n give Heroes/Knight 1 \n signed-in");
         OpenBossEvent(game);
     },
     [](Harness& game) { return game.Resolve<IBossEventFeaturePersistence>().CurrentId().Value(); }, nullptr,
     [](Harness& game) {
         RunScript(game, "restart +4d \n signed-in \n wait 3");
         OpenBossEvent(game);
     },
     [](Harness& game) { return game.Resolve<IBossEventFeaturePersistence>().GetIsPurchasedProperty(125).Value(); }},
    {"LeagueOffer", "brackwold.league.tickets", [](Harness& game) { RunScript(game, "chapter 6 \n wait 2"); },
     [](Harness& game) { return std::to_string(game.Resolve<ITimeLimitedEventPersistence>().EventID().Value()); },
     nullptr,
     [](Harness& game) {
         game.Phone().Clock.Set(game.Resolve<ITimeLimitedEventPersistence>().EndDateUtc().Value().AddMinutes(5));
         game.Wait(2);
     },
     [](Harness& game) { return game.Resolve<ITimeLimitedEventPersistence>().GetPurchasedAmount(121).Value() == 1; }},
    {"MerchantOffer", "brackwold.merchant.daily.coins", [](Harness& game) { RunScript(game, "chapter 12 \n wait 1"); },
     [](Harness& game) {
         return game.Resolve<IMerchantPersistence>().LastResetDate(MerchantOfferType::Daily).ToString();
     },
     nullptr, [](Harness& game) { RunScript(game, "clock +1d \n wait 2"); },
     [](Harness& game) {
         const auto& bought = game.Resolve<IMerchantPersistence>().MerchantOffersBought().Items();
         return std::ranges::count(bought, 94) == 1;
     }},
};

class KeptPurchasesTest : public GameTest, public testing::WithParamInterface<KeptPurchaseCase> {
protected:
    void Start() {
        if (GetParam().Start)
            GetParam().Start(*this);
        else
            (*Resolve<IShopModel>().IapsByStoreId().Find(GetParam().StoreId))->InitiatePurchase();
    }
};

// The store says no to a purchase that is never tried again, and the event ends. A later delivery of the product that
// was not started on this device, as a purchase made on another one, is what a purchase in the event that runs then
// pays: the record of the one that was turned down is gone with it.
TEST_P(KeptPurchasesTest, APurchaseTheStoreTurnedDownLeavesALaterDeliveryToTheEventThatRuns) {
    const KeptPurchaseCase& kept = GetParam();
    kept.Setup(*this);
    const std::string bought = kept.Current(*this);
    for (const char* answer : {"declined", "sheet"}) {
        Play(fmt::format("store {}", answer));
        Start();
        Play(std::string_view(answer) == "sheet" ? "until payButton \n tap cancelButton \n wait 1" : "wait 1");
    }
    kept.Next(*this);
    ASSERT_NE(kept.Current(*this), bought);
    Play(fmt::format("buy {} \n until payButton \n tap payButton \n wait 2", kept.StoreId));
    EXPECT_TRUE(kept.CountsNow(*this));
}

// A purchase still waits to be paid when its event ends, and the player buys again in the next one: the store holds
// the new one back, and the payment, when it comes, is still the ended event's.
TEST_P(KeptPurchasesTest, APurchaseHeldBackForOneThatWaitsLeavesThePaymentToThatOnesEvent) {
    const KeptPurchaseCase& kept = GetParam();
    kept.Setup(*this);
    const std::string bought = kept.Current(*this);
    Play("store deferred");
    Start();
    Play("wait 1");
    kept.Next(*this);
    ASSERT_NE(kept.Current(*this), bought);
    Start();
    Play("wait 1 \n store settle \n wait 2");
    EXPECT_EQ(OpenAtTheStore(*this), 0u) << "paid and closed";
    EXPECT_FALSE(kept.CountsNow(*this));
}

INSTANTIATE_TEST_SUITE_P(, KeptPurchasesTest, testing::ValuesIn(KeptPurchaseCases),
                         [](const testing::TestParamInfo<KeptPurchaseCase>& info) { return info.param.Name; });

// An offer of the list bought, and delivered after its list has ended while an operator's later bundle, which rebuilds
// that list by its id, pays the offer 1,207 gems in place of 120: the delivery pays what the offer was bought for.
class KeptPurchaseBesideALaterBundleTest : public GameTest {
protected:
    std::int64_t Gems() const { return Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Gems).Value(); }
};

TEST_F(KeptPurchaseBesideALaterBundleTest, AnOfferListsOfferDeliveredAfterItsListPaysWhatItWasBoughtFor) {
    Play("chapter 3 \n notification-switch DailyRewardsRefreshed off \n wait 3 \n clock +1d \n wait 2");
    const std::string bought = Resolve<IOfferListModel>().Id();
    ASSERT_FALSE(bought.empty());
    Play("store deferred");
    (*Resolve<IShopModel>().IapsByStoreId().Find("brackwold.offer_list.first"))->InitiatePurchase();
    Play("wait 1 \n clock +3d \n wait 2");
    ASSERT_NE(Resolve<IOfferListModel>().Id(), bought);

    const std::optional<std::string> played = BakedBundles(Resolve<Assets>()).Read("offer_list.json");
    ASSERT_TRUE(played);
    Json later = ParseJson(*played, "offer_list.json");
    for (Json& theme : later.at("Themes"))
        theme["Offers"][0]["Payouts"][0][1] = 1207;
    WriteScheduleEntry(*this, "offer-list", CacheALaterBundle(*this, later, "bundles/offer_list_later.json"));
    Play("wait 3");
    ASSERT_EQ(Resolve<IOfferListModel>().Offers().Find(340)->Payouts.front().Amount, 1207) << "the later bundle";

    const std::int64_t before = Gems();
    Play("store settle \n wait 2");
    EXPECT_EQ(OpenAtTheStore(*this), 0u) << "paid and closed";
    EXPECT_EQ(Gems() - before, 120);
    Restart();
    Play("wait 2");
    EXPECT_EQ(Gems() - before, 120) << "paid once";
}

} // namespace
} // namespace brackwold
