/*
 * Draws a chest reward by weight, with upgrades left out of the draw unless the caller includes
 * them.
 */
#include "game/run/loot_goblin/loot_goblin_config.h"

#include "base/collections/sequences.h"
#include "base/random/i_random.h"

namespace brackwold {

std::optional<LootGoblinRewardDto> LootGoblinConfig::GetRandomReward(bool includeUpgrade, IRandom& random) const {
    const auto candidates = Filtered(Rewards, [includeUpgrade](const LootGoblinRewardDto& reward) {
        return includeUpgrade || reward.Type != LootGoblinRewardType::Upgrade;
    });
    // Covers both an empty config and a list of nothing but upgrades when these are excluded.
    if (candidates.empty())
        return std::nullopt;
    return random.PickWeighted(candidates, &LootGoblinRewardDto::Weight);
}

} // namespace brackwold
