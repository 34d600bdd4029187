/*
 * Wraps one savegame record and derives observable bounty state from it. Each change is written to
 * the record first, and Refresh then recomputes all four properties, so a change made to the
 * record directly would not reach observers.
 */
#include "game/meta/collection/collection_enemy_item_persistence.h"

#include "game/meta/collection/collection_savegame.h"

namespace brackwold {

CollectionEnemyItemPersistence::CollectionEnemyItemPersistence(CollectionItemSavegame& savegame,
                                                               std::span<const int> thresholds)
    : _savegame(savegame), _thresholds(thresholds) {
    // Brings the properties in line with a loaded record before anyone reads them.
    Refresh();
}

int CollectionEnemyItemPersistence::Count() const {
    return _savegame.Count;
}

void CollectionEnemyItemPersistence::IncrementCount() {
    ++_savegame.Count;
    Refresh();
}

bool CollectionEnemyItemPersistence::IsRewardCollected() const {
    return _savegame.RewardCollected;
}

void CollectionEnemyItemPersistence::SetRewardCollected() {
    _savegame.RewardCollected = true;
    Refresh();
}

int CollectionEnemyItemPersistence::GetBountyTargetAtLevel(int level) const {
    // With thresholds 10, 50 and 100, level 5 is clamped to index 2 and gives 100. Empty lists are
    // handled first, as the upper bound of the clamp would be -1.
    return _thresholds.empty() ? 0 : _thresholds[std::clamp(level, 0, BountyTiers() - 1)];
}

void CollectionEnemyItemPersistence::ClaimBounty() {
    // Moves on by a single tier and tests nothing itself. CollectionModel::PayBounty checks
    // BountyClaimable beforehand.
    ++_savegame.HighestCollectedBounty;
    Refresh();
}

void CollectionEnemyItemPersistence::Refresh() {
    // Counts the thresholds at or below the kill count: with 10, 50 and 100, a count of 50 gives
    // tier 2.
    _currentBountyTier.Set(static_cast<int>(std::ranges::upper_bound(_thresholds, Count()) - _thresholds.begin()));
    _highestCollectedBounty.Set(_savegame.HighestCollectedBounty);
    // Reads the tier set above, and the notification below reads this flag in turn, so the order
    // has to stay.
    _bountyClaimable.Set(_savegame.HighestCollectedBounty < _currentBountyTier.Value());
    _showNotification.Set(_bountyClaimable.Value() || CanCollectReward());
}

} // namespace brackwold
