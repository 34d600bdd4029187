/*
 * Follows one growth fund from before its first chapter to its last reached reward, in a single
 * test whose steps build on each other. Chapters are reached first, then the fund is bought, then
 * steps are claimed, with a restart in between to check that the claims were saved. A listener on
 * completed transactions records whether the step already counts as claimed at the moment it is
 * paid.
 */
#include "base/lifetime/disposable.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/transaction_data.h"
#include "game/shop/growth_fund/growth_fund_config.h"
#include "game/shop/growth_fund/i_growth_fund_model.h"
#include "tests/game/game_fixture.h"

#include <vector>

#include <fmt/format.h>

namespace brackwold {

namespace {

class GrowthFundTest : public GameTest {
protected:
    IGrowthFundModel& Fund() const { return Resolve<IGrowthFundModel>(); }
    // An index past the configured steps throws, and the test needs at least three of them.
    const GrowthFundRewardData& Step(std::size_t index) const {
        return Resolve<const GrowthFundConfig>().RewardData.at(index);
    }
    void Buy() { Play(fmt::format("buy {} \n tap payButton \n wait 2", Fund().StoreId())); }
};

// Reaching a listed chapter is enough; a bought claim pays once, is recorded within its own transaction, and lasts.
TEST_F(GrowthFundTest, ReachedChaptersAreClaimedOnceAndTheClaimsLast) {
    const int first = Step(0).Chapter;
    Play(fmt::format("chapter {}\nwait 1", first - 1));
    EXPECT_FALSE(Fund().HasUnclaimedRewards().Value());
    EXPECT_TRUE(Fund().HasNotification().Value()) << "a bubble never tapped";
    Fund().VisitBubbleNotification();
    EXPECT_FALSE(Fund().HasNotification().Value());

    // Jumping to the second step's chapter opens the first step too. CanClaim is already true
    // here, before the fund is bought.
    Play(fmt::format("chapter {}\nwait 1", Step(1).Chapter));
    EXPECT_TRUE(Fund().CanClaim(Step(0)) && Fund().CanClaim(Step(1)));
    EXPECT_FALSE(Fund().CanClaim(Step(2)));
    EXPECT_FALSE(Fund().HasNotification().Value()) << "not bought";

    // Every listener of a claim's transaction sees its step claimed.
    std::vector<bool> claimedWhenPaid;
    // The vector is declared before the subscription, so it outlives the handler that writes to
    // it.
    const SerialDisposable listening(
        Resolve<ITransactionProcessor>().OnTransactionCompleted().Subscribe([&](const TransactionData& done) {
            if (done.Source == TransactionSource::GrowthFund)
                claimedWhenPaid.push_back(Fund().HasRewardBeenClaimed(Step(1)));
        }));
    Fund().Claim(Step(1));
    EXPECT_TRUE(claimedWhenPaid.empty()) << "not bought";
    Buy();
    ASSERT_TRUE(Fund().IsPurchased().Value());
    EXPECT_TRUE(Fund().HasNotification().Value());

    // Three claims give one payout: the second is a duplicate and the third's chapter is not
    // reached, and neither throws.
    Fund().Claim(Step(1));
    Fund().Claim(Step(1));
    Fund().Claim(Step(2));
    EXPECT_EQ(claimedWhenPaid, std::vector<bool>{true}) << "one payout, for the reached step, claimed as it is paid";
    EXPECT_TRUE(Fund().HasRewardBeenClaimed(Step(1)));
    EXPECT_TRUE(Fund().HasUnclaimedRewards().Value());

    Play("restart\nwait 1");
    EXPECT_TRUE(Fund().HasRewardBeenClaimed(Step(1)));
    EXPECT_FALSE(Fund().HasRewardBeenClaimed(Step(0)));

    // The last reached step pays its gems, and with nothing left to claim the badge goes.
    const std::int64_t gems = Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Gems).Value();
    // Step 1 is claimed and step 2 is out of reach, so this is the last one open.
    Fund().Claim(Step(0));
    EXPECT_EQ(Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Gems).Value(), gems + Step(0).RewardAmount);
    EXPECT_FALSE(Fund().HasUnclaimedRewards().Value());
    EXPECT_FALSE(Fund().HasNotification().Value());
}

} // namespace

} // namespace brackwold
