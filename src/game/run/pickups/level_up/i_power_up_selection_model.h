#pragma once

#include "base/reactive/reactive_property.h"

#include <vector>

namespace brackwold {

class IPowerUpModel;
class StateRandom;

/// One offer of power-ups.
struct LevelUpSelectionData {
    /// In the order in which they are shown.
    std::vector<IPowerUpModel*> GeneratedOptions;
    /// What a reshuffle draws from.
    std::vector<IPowerUpModel*> AllOptions;

    bool CanReshuffle() const { return GeneratedOptions.size() < AllOptions.size(); }
    bool CanUpgradeAny() const;
};

/// Decides which power-ups a run offers, and counts the level-ups that wait for a choice.
class IPowerUpSelectionModel {
public:
    /// Of weapons, and of tomes. An evolution shares the slot of its base weapon.
    static constexpr int MaxOfEachType = 5;

    virtual ~IPowerUpSelectionModel() = default;

    /// Once for each queued level-up.
    virtual Observable<Unit> OnTriggerSelectionPanel() const = 0;
    virtual const ReactiveProperty<int>& QueuedUpgradesCount() const = 0;
    virtual const ReactiveProperty<bool>& UpgradesMaxedOut() const = 0;
    /// A stored run keeps the number of its draws, and so goes on with the same offers.
    virtual const StateRandom& PowerUpSelectionsRandom() const = 0;

    virtual void QueueUpgrade() = 0;
    virtual void DequeueUpgrade() = 0;
    virtual void ClearQueue() = 0;

    /// Level-ups are resolved at random, and neither they nor chests show a panel.
    virtual bool EnableAutoSelect() const = 0;
    virtual void SetEnableAutoSelect(bool isEnabled) = 0;
    /// Empty offers are resolved with no panel, for the rest of the run.
    virtual bool UseLevelUpSmartAutoSelection() const = 0;
    virtual void EnableLevelUpSmartAutoSelection() = 0;

    /// Guaranteed options are never cut, so an offer of one may hold two.
    virtual LevelUpSelectionData GenerateLevelUpOptions(int amount, bool showOnlyUpgrades) = 0;
    /// Counts the reshuffle and takes its price.
    virtual LevelUpSelectionData Reshuffle(const LevelUpSelectionData& optionsData) = 0;
};

} // namespace brackwold
