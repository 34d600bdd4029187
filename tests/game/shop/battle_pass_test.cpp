#include "base/time/manual_clock.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/shop/battle_pass/battle_pass_data.h"
#include "game/shop/battle_pass/i_battle_pass_level_reward_model.h"
#include "game/shop/battle_pass/i_battle_pass_persistence.h"
#include "playtest/run/runs.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

namespace {

class BattlePassTest : public GameTest {
protected:
    IBattlePassPersistence& Pass() const { return Resolve<IBattlePassPersistence>(); }
    std::int64_t Points() const {
        return Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::BattlePoints).Value();
    }
};

TEST_F(BattlePassTest, RunsPayFromThePotOnceUnlocked) {
    StartRun(*this);
    auto& rewards = Resolve<IBattlePassLevelRewardModel>();
    rewards.GiveFullBpRewards();
    EXPECT_EQ(Points(), 0);

    Play("chapter 5 \n currency BattlePointsPot 30");
    rewards.GiveFailRewards(2);
    EXPECT_EQ(Points(), 8);
    rewards.GiveFullBpRewards();
    rewards.GiveFullBpRewards();
    EXPECT_EQ(Points(), 30);
}

TEST_F(BattlePassTest, ANewMonthStartsANewSeason) {
    Pass().EnableBattlePassPremium(true);
    Pass().SetTierCollected(BattlePassTrack::Free, 1);
    Play("currency BattlePoints 120 \n restart \n wait 1");
    EXPECT_EQ(Points(), 120);
    EXPECT_TRUE(Pass().IsTierCollected(BattlePassTrack::Free, 1));

    Play("restart +32d \n wait 1");
    EXPECT_EQ(Points(), 0);
    EXPECT_FALSE(Pass().IsPremiumActive().Value() || Pass().IsTierCollected(BattlePassTrack::Free, 1));
    EXPECT_TRUE(Pass().ShouldShowBuyAgainPopup().Value());
}

TEST_F(BattlePassTest, AnotherPlayersPassHoldsThroughItsLastDay) {
    const auto noonOf = [](int month, int day) { return DateTimeOffset(2025, month, day, 12); };
    const std::int64_t june = noonOf(6, 1).ToUnixTimeMilliseconds();
    const std::int64_t july = noonOf(7, 1).ToUnixTimeMilliseconds();
    const std::tuple<BattlePassData, DateTimeOffset, bool> cases[] = {{{1, june, july}, noonOf(7, 1), true},
                                                                      {{1, june, july}, noonOf(7, 2), false},
                                                                      {{1, june, 0}, noonOf(6, 30), true},
                                                                      {{1, june, 0}, noonOf(7, 1), false},
                                                                      {{0, june, july}, noonOf(6, 5), false}};
    for (const auto& [data, today, isOwner] : cases) {
        Phone().Clock.Set(today);
        EXPECT_EQ(IsUserBattlePassOwner(data, Phone().Clock), isOwner) << today.ToString();
    }
}

} // namespace

} // namespace brackwold
