#pragma once

#include "base/reactive/reactive_property.h"

#include <span>

namespace brackwold {

struct CollectionItemSavegame;

/// The kills of one kind of enemy or boss, and the bounty tiers that they have reached.
class CollectionEnemyItemPersistence {
public:
    /// Both are kept by reference. The thresholds are ascending kill counts.
    CollectionEnemyItemPersistence(CollectionItemSavegame& savegame, std::span<const int> thresholds);

    int Count() const;
    void IncrementCount();
    bool IsDiscovered() const { return Count() > 0; }

    bool IsRewardCollected() const;
    bool CanCollectReward() const { return IsDiscovered() && !IsRewardCollected(); }
    void SetRewardCollected();

    int BountyTiers() const { return static_cast<int>(_thresholds.size()); }
    /// The tiers that have been reached, claimed or not.
    const ReactiveProperty<int>& CurrentBountyTier() const { return _currentBountyTier; }
    bool IsMaxBountyTier() const { return _currentBountyTier.Value() >= BountyTiers(); }
    /// The level counts from 0 and is clamped. Without tiers the target is 0.
    int GetBountyTargetAtLevel(int level) const;
    int GetNextBountyTarget() const { return GetBountyTargetAtLevel(_currentBountyTier.Value()); }
    const ReactiveProperty<int>& HighestCollectedBounty() const { return _highestCollectedBounty; }
    const ReactiveProperty<bool>& BountyClaimable() const { return _bountyClaimable; }
    void ClaimBounty();

    /// A bounty or the reward for the discovery is waiting.
    const ReactiveProperty<bool>& ShowNotification() const { return _showNotification; }

private:
    void Refresh();

    CollectionItemSavegame& _savegame;
    std::span<const int> _thresholds;
    ReactiveProperty<int> _currentBountyTier;
    ReactiveProperty<int> _highestCollectedBounty;
    ReactiveProperty<bool> _bountyClaimable;
    ReactiveProperty<bool> _showNotification;
};

using ICollectionEnemyItemPersistence = CollectionEnemyItemPersistence;

} // namespace brackwold
