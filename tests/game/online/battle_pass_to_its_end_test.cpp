#include "game/economy/i_currencies_persistence.h"
#include "game/shop/battle_pass/i_battle_pass_persistence.h"
#include "game/shop/battle_pass/i_battle_pass_tier_model.h"
#include "tests/game/online/away_rounds.h"
#include "tests/game/online/on_both_services.h"

#include <string>
#include <utility>

namespace brackwold {
namespace {

/// A battle pass season played to its end and past it, through restarts, on both services: a tier's free reward is
/// paid once, whether claimed on the pass or collected by the season's end, and the next season pays nothing again.
template <class Base>
class BattlePassToItsEnd : public Base {
protected:
    using Base::Base;

    IBattlePassPersistence& Pass() const { return this->template Resolve<IBattlePassPersistence>(); }
    std::int64_t Held(CurrencyType currency) const {
        return this->template Resolve<ICurrenciesPersistence>().GetCurrency(currency).Value();
    }
    IBattlePassTierModel& Tier(int tier) const {
        return **this->template Resolve<IBattlePassTierModelPool>().ModelPool().Find(tier);
    }

    void PlayToItsEndAndPast(int roundsAway = 0) {
        this->Play("chapter 5 \n currency BattlePoints 100 \n currency Coins 0 \n currency Gems 0 \n wait 1");
        this->Await([&] { return Pass().BattlePassId() != BattlePassId{}; }, "the season");
        const BattlePassId season = Pass().BattlePassId();
        Pass().EnableBattlePassPremium(true);
        // Tiers 1 and 2 are reached. Tier 1 pays 1,000 coins free and 60 gems with premium, tier 2 5 energy free and
        // 5,000 coins with premium, scaled to the chapter: the first free reward is claimed on the pass, the rest is
        // left to the season's end.
        ASSERT_FALSE(Tier(1).ClaimFree().empty());
        EXPECT_TRUE(Tier(1).ClaimFree().empty());
        const std::int64_t gemsDue = Tier(1).TierRewards().second.Amount;
        const std::int64_t coinsDue = Tier(2).TierRewards().second.Amount;
        const std::int64_t coins = Held(CurrencyType::Coins);
        this->Restart();
        this->Play("wait 1");
        EXPECT_TRUE(Pass().IsTierCollected(BattlePassTrack::Free, 1));
        EXPECT_EQ(Held(CurrencyType::Coins), coins);
        EXPECT_EQ(Held(CurrencyType::Gems), 0);

        // A season is a month.
        this->ComeBackAfter(32 + 31 * roundsAway);
        this->Await([&] { return Pass().BattlePassId() != season; }, "the next season");
        EXPECT_EQ(Held(CurrencyType::Coins) - coins, coinsDue);
        EXPECT_EQ(Held(CurrencyType::Gems), gemsDue);
        EXPECT_EQ(Held(CurrencyType::BattlePoints), 0);
        this->Restart();
        this->Play("wait 2");
        EXPECT_EQ(Held(CurrencyType::Coins) - coins, coinsDue) << "the ended season paid again";
        EXPECT_EQ(Held(CurrencyType::Gems), gemsDue);
    }
};

class BattlePassToItsEndTest : public OnTheGamesOwnService<BattlePassToItsEnd> {};

TEST_F(BattlePassToItsEndTest, OnTheGamesOwnService) {
    PlayToItsEndAndPast();
}

class BattlePassToItsEndOnAServerTest : public OnASharedServer<BattlePassToItsEnd> {
protected:
    explicit BattlePassToItsEndOnAServerTest(std::string database = {})
        : OnASharedServer({.Name = "battle-pass-end", .Database = std::move(database)}) {}
};

TEST_F(BattlePassToItsEndOnAServerTest, OnASharedServer) {
    WaitForTheSignIn();
    PlayToItsEndAndPast();
}

// Played on a date, then missed for one and for two whole rounds.
BRACKWOLD_AWAY_FOR_ROUNDS_TESTS(BattlePass);

} // namespace
} // namespace brackwold
