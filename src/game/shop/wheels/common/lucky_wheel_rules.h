#pragma once

#include "game/economy/item_dto.h"
#include "game/shop/wheels/common/lucky_wheel_records.h"

#include <vector>

namespace brackwold {

class IHeroFeatureModel;
class IRandom;
class IScalableRewardsCalculator;

/// One draw from the generator: sector i with the chance of its weight; weight 0 is never picked, and the last index
/// stands when the walk runs out. The weights must sum above 0.
int PickWeightedSector(const std::vector<LuckyWheelEntry>& sectors, IRandom& random);

/// The scaled payout, or the scaled alternative when the payout is a hero that the player owns.
ItemDto ReplaceOwnedHero(const ItemDto& payout, const ItemDto& alternative, const IScalableRewardsCalculator& scaling,
                         const ItemCatalog& catalog, const IHeroFeatureModel& heroes);

/// Each milestone owns an equal share of the bar; the share between two milestones fills linearly.
float SpinBonusProgress(const std::vector<int>& requiredSpins, int totalSpins);

/// A batch's second and later copies of one unowned hero become that sector's configured alternative.
ItemList MapRepeatedHeroes(const ItemList& rewards, const std::vector<LuckyWheelEntry>& sectors,
                           const ItemCatalog& catalog, const IHeroFeatureModel& heroes);

} // namespace brackwold
