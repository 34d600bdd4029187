#include "base/log/log.h"
#include "game/economy/custom_item_type.h"
#include "game/shop/catalogue/iap_type.h"
#include "game/shop/growth_fund/growth_fund_config.h"
#include "playtest/checks/sold_once.h"
#include "playtest/core/check.h"

#include <set>

namespace brackwold {

namespace {

/// The fund's claims are keyed by chapter, and its description promises the track's sum; one catalogue entry sells
/// it, and that entry must pay the fund's own item, which is what marks it bought.
void CheckGrowthFund(Harness& game) {
    const GrowthFundConfig& config = game.Resolve<const GrowthFundConfig>();
    std::set<int> chapters;
    std::int64_t sum = 0;
    for (const GrowthFundRewardData& reward : config.RewardData) {
        if (reward.Chapter < 1 || !chapters.insert(reward.Chapter).second)
            LogError("The growth fund's chapter {} is below 1 or listed twice", reward.Chapter);
        sum += reward.RewardAmount;
    }
    if (sum != config.TotalGemRewardCount)
        LogError("The growth fund promises {} in all, but its track pays {}", config.TotalGemRewardCount, sum);

    CheckSoldInOneEntry(game, IapType::GrowthFund, CustomItemType::GrowthFund, "growth fund");
}

const Registered<ContentCheck> Check({"growth fund", CheckGrowthFund});

} // namespace

} // namespace brackwold
