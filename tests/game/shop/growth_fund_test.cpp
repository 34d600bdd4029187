#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/economy/transaction_data.h"
#include "game/shop/growth_fund/growth_fund_config.h"
#include "game/shop/growth_fund/i_growth_fund_model.h"
#include "tests/game/game_fixture.h"

#include <fmt/format.h>

namespace brackwold {

namespace {

class GrowthFundTest : public GameTest {
protected:
    IGrowthFundModel& Fund() const { return Resolve<IGrowthFundModel>(); }
    const GrowthFundRewardData& Step(std::size_t index) const {
        return Resolve<const GrowthFundConfig>().RewardData.at(index);
    }
    void Claim(int chapter) const {
        Fund().SetCurrentRewardClaimChapter(chapter);
        const int gems = Resolve<const ItemCatalog>().GetCurrencyId(CurrencyType::Gems);
        Resolve<ITransactionProcessor>().Process(TransactionData::GrowthFundChapterReward(ItemDto{gems, 10}));
    }
};

// Reaching a listed chapter is enough; a claim is recorded once, by the chapter set before its transaction, and lasts.
TEST_F(GrowthFundTest, ReachedChaptersAreClaimedOnceAndTheClaimsLast) {
    const int first = Step(0).Chapter;
    Play(fmt::format("chapter {}\nwait 1", first - 1));
    EXPECT_FALSE(Fund().HasUnclaimedRewards().Value());
    EXPECT_TRUE(Fund().HasNotification().Value()) << "a bubble never tapped";
    Fund().VisitBubbleNotification();
    EXPECT_FALSE(Fund().HasNotification().Value());

    Play(fmt::format("chapter {}\nwait 1", Step(1).Chapter));
    EXPECT_TRUE(Fund().CanClaim(Step(0)) && Fund().CanClaim(Step(1)));
    EXPECT_FALSE(Fund().CanClaim(Step(2)));
    EXPECT_FALSE(Fund().HasNotification().Value()) << "not bought";

    Claim(Step(1).Chapter);
    EXPECT_TRUE(Fund().HasRewardBeenClaimed(Step(1)));
    EXPECT_TRUE(Fund().HasUnclaimedRewards().Value());
    Claim(0);
    EXPECT_EQ(Fund().GrowthFundChapterRewardsClaimed().Count(), 1) << "a transaction of no chapter records nothing";

    Play("restart\nwait 1");
    EXPECT_TRUE(Fund().HasRewardBeenClaimed(Step(1)));
    EXPECT_FALSE(Fund().HasRewardBeenClaimed(Step(0)));
}

} // namespace

} // namespace brackwold
