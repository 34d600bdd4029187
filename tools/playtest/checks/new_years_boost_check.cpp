#include "base/log/log.h"
#include "game/economy/custom_item_type.h"
#include "game/shop/catalogue/iap_type.h"
#include "game/shop/new_years_boost/new_years_boost_config.h"
#include "playtest/checks/sold_once.h"
#include "playtest/core/check.h"

#include <set>

namespace brackwold {

namespace {

/// The boost's claims are keyed by the chapter offset, counted from 1; one catalogue entry sells it, and that entry
/// must pay the boost's own item, which is what marks it bought. Its window must not end before it begins.
void CheckNewYearsBoost(Harness& game) {
    const NewYearsBoostConfig& config = game.Resolve<const NewYearsBoostConfig>();
    std::set<int> offsets;
    for (const NewYearsBoostRewardData& reward : config.RewardData)
        if (reward.ChapterOffset < 1 || !offsets.insert(reward.ChapterOffset).second)
            LogError("The New Year's boost's chapter offset {} is below 1 or listed twice", reward.ChapterOffset);
    if (config.EndTimeTicks <= config.StartTimeTicks)
        LogError("The New Year's boost's window ends before it begins");

    CheckSoldInOneEntry(game, IapType::NewYearsBoost, CustomItemType::NewYearsBoost, "New Year's boost");
}

const Registered<ContentCheck> Check({"new year's boost", CheckNewYearsBoost});

} // namespace

} // namespace brackwold
