#include "base/crypto/signature.h"
#include "base/json/json.h"
#include "engine/assets/assets.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/online/cloud/baked_bundles.h"
#include "game/shop/events/offer_road/i_offer_road_model.h"
#include "game/shop/events/treasure_road/i_endless_treasure_road_model.h"
#include "game/shop/iap/iap_savegame.h"
#include "playtest/steps/schedule_steps.h"
#include "tests/game/online/away_rounds.h"
#include "tests/game/online/later_bundle.h"
#include "tests/game/online/on_both_services.h"
#include "tests/game/shop/purchase_records.h"

#include <string>
#include <utility>

namespace brackwold {
namespace {

/// The offer road: weekly, each event a day into its week; its first store tier is the third.
struct OfferRoadKind {
    using Model = IOfferRoadModel;
    static constexpr const char* Name = "offer-road";
    static constexpr const char* Bundle = "offer_road.json";
    static constexpr const char* Chapter = "chapter 4";
    static constexpr int PeriodDays = 7;
    static constexpr int StoreTier = 2;
    static constexpr std::int64_t StoreTierGems = 300;
    static void ReachStoreTier(Model& road) { road.SetRewardLevel(StoreTier); }
    static int LevelOf(const IapSavegame& savegame, int event) {
        return savegame.OfferRoadRewardLevels.GetValueOrDefault(event);
    }
    static std::int64_t StoreTierGemsOf(const Model& road) {
        return road.CurrentEvent()->Rewards[StoreTier].Payout.Amount;
    }
    static Json& StoreTierGemsIn(Json& theme) { return theme["Rewards"][StoreTier]["Payout"][1]; }
};

/// The treasure road: every ten days, eight of them running; its first store tier is the fourth.
struct TreasureRoadKind {
    using Model = IEndlessTreasureRoadModel;
    static constexpr const char* Name = "endless-treasure-road";
    static constexpr const char* Bundle = "endless_treasure_road.json";
    static constexpr const char* Chapter = "chapter 6";
    static constexpr int PeriodDays = 10;
    static constexpr int StoreTier = 3;
    static constexpr std::int64_t StoreTierGems = 500;
    static void ReachStoreTier(Model& road) {
        for (int tier = 0; tier < StoreTier; ++tier)
            road.SetNextRewardLevel(road.CurrentEventId().Value());
    }
    static int LevelOf(const IapSavegame& savegame, int event) {
        return savegame.EndlessTreasureSavegame.RewardLevels.GetValueOrDefault(event);
    }
    static std::int64_t StoreTierGemsOf(const Model& road) {
        return road.CurrentEvent()->Rewards[StoreTier].Payouts.front().Amount;
    }
    static Json& StoreTierGemsIn(Json& theme) { return theme["Rewards"][StoreTier]["Payouts"][0][1]; }
};

/// A road's store tier bought on a date and settled once the player comes back, one or two whole events later, on
/// both services: the payment pays that tier of the event it was bought in, once, and moves that event's level, not
/// the one that runs then.
template <class Kind>
struct RewardRoadToItsEnd {
    template <class Base>
    class Body : public Base {
    protected:
        using Base::Base;

        typename Kind::Model& Road() const { return this->template Resolve<typename Kind::Model>(); }
        std::int64_t Gems() const {
            return this->template Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Gems).Value();
        }
        int LevelOf(int event) const { return Kind::LevelOf(this->template Resolve<IapSavegame>(), event); }

        /// Buys the store tier of the event that runs, and comes back once the payment waits for the next one's; the
        /// event that it was bought in.
        int BuyThenComeBackAfter(int roundsAway) {
            this->Play(fmt::format("{} \n wait 2 \n key back", Kind::Chapter));
            this->Await([&] { return Road().CurrentEventId().Value() != -1; }, "the road's schedule");
            // Between two events: the next one begins within two days.
            for (int day = 0; day < 2 && !Road().IsActive().Value(); ++day)
                this->ComeBackAfter(1);
            this->Await([&] { return Road().IsActive().Value(); }, "the road");
            const int bought = Road().CurrentEventId().Value();
            Kind::ReachStoreTier(Road());
            this->Play("store deferred");
            Road().InitiatePurchase(Kind::StoreTier);
            this->Play("wait 1");

            this->ComeBackAfter(Kind::PeriodDays * (1 + roundsAway));
            this->Await([&] { return Road().IsActive().Value() && Road().CurrentEventId().Value() != bought; },
                        "the next road");
            return bought;
        }

        void PlayToItsEndAndPast(int roundsAway) {
            const int bought = BuyThenComeBackAfter(roundsAway);
            const std::int64_t before = Gems();
            this->Play("store settle");
            this->Await([&] { return OpenAtTheStore(*this) == 0; }, "the payment, confirmed to the store");
            EXPECT_EQ(Gems() - before, Kind::StoreTierGems) << "the tier of the event it was bought in";
            EXPECT_EQ(LevelOf(bought), Kind::StoreTier + 1);
            EXPECT_EQ(Road().CurrentRewardLevel().Value(), 0) << "the event now current starts from its first tier";

            this->ComeBackAfter(TimeSpan{});
            EXPECT_EQ(Gems() - before, Kind::StoreTierGems) << "paid once";
            EXPECT_EQ(LevelOf(bought), Kind::StoreTier + 1);
            EXPECT_EQ(Road().CurrentRewardLevel().Value(), 0);
        }
    };
};

template <class Kind>
class OnTheGamesOwnServiceFor : public OnTheGamesOwnService<RewardRoadToItsEnd<Kind>::template Body> {};

template <class Kind>
class OnASharedServerFor : public OnASharedServer<RewardRoadToItsEnd<Kind>::template Body> {
protected:
    explicit OnASharedServerFor(std::string database)
        : OnASharedServer<RewardRoadToItsEnd<Kind>::template Body>(
              {.Name = std::string(Kind::Name) + "-end",
               .ServesBundles = true,
               .DefaultSchedules = {{Kind::Name, Kind::Bundle}},
               // The node checks the receipts that the sample store signs, as the operators' key does.
               .StoreSigningKey = std::string(SigningKeyBytes, 'k'),
               .Database = std::move(database)}) {}
};

class OfferRoadToItsEndTest : public OnTheGamesOwnServiceFor<OfferRoadKind> {};
class OfferRoadToItsEndOnAServerTest : public OnASharedServerFor<OfferRoadKind> {
protected:
    explicit OfferRoadToItsEndOnAServerTest(std::string database = {}) : OnASharedServerFor(std::move(database)) {}
};
class TreasureRoadToItsEndTest : public OnTheGamesOwnServiceFor<TreasureRoadKind> {};
class TreasureRoadToItsEndOnAServerTest : public OnASharedServerFor<TreasureRoadKind> {
protected:
    explicit TreasureRoadToItsEndOnAServerTest(std::string database = {}) : OnASharedServerFor(std::move(database)) {}
};

template <class Kind>
class RoadBesideALaterBundleTest : public OnTheGamesOwnServiceFor<Kind> {
protected:
    /// An operator's later bundle, in force when the payment comes, that pays every event's store tier 7 gems more
    /// than ten times what the tier was bought for, named by the road's entry.
    void NameALaterBundle() {
        const std::optional<std::string> played = BakedBundles(this->template Resolve<Assets>()).Read(Kind::Bundle);
        ASSERT_TRUE(played);
        Json later = ParseJson(*played, Kind::Bundle);
        for (Json& theme : later.at("Themes"))
            Kind::StoreTierGemsIn(theme) = Kind::StoreTierGems * 10 + 7;
        WriteScheduleEntry(*this, Kind::Name, CacheALaterBundle(*this, later, "bundles/road_later.json"));
        this->Play("wait 3");
    }
};
using Roads = testing::Types<OfferRoadKind, TreasureRoadKind>;
TYPED_TEST_SUITE(RoadBesideALaterBundleTest, Roads);

// The store tier pays what it was bought for, once, not what a later bundle makes of that event's tier.
TYPED_TEST(RoadBesideALaterBundleTest, AStoreTierDeliveredAfterItsEventPaysWhatItWasBoughtFor) {
    const int bought = this->BuyThenComeBackAfter(0);
    this->NameALaterBundle();
    ASSERT_EQ(TypeParam::StoreTierGemsOf(this->Road()), TypeParam::StoreTierGems * 10 + 7)
        << "the later bundle in force";
    const std::int64_t before = this->Gems();
    this->Play("store settle");
    this->Await([&] { return OpenAtTheStore(*this) == 0; }, "the payment, confirmed to the store");
    EXPECT_EQ(this->Gems() - before, TypeParam::StoreTierGems);
    EXPECT_EQ(this->LevelOf(bought), TypeParam::StoreTier + 1);
    this->ComeBackAfter(TimeSpan{});
    EXPECT_EQ(this->Gems() - before, TypeParam::StoreTierGems) << "paid once";
}

// Bought on a date, then missed for one and for two whole events.
BRACKWOLD_AWAY_FOR_ROUNDS_TESTS(OfferRoad);
BRACKWOLD_AWAY_FOR_ROUNDS_TESTS(TreasureRoad);

} // namespace
} // namespace brackwold
