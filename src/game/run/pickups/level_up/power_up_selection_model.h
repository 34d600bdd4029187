/*
 * Holds the state of level-up selection for a run: the queue of pending upgrades, the auto-select
 * switches, the count of offers made and the random sequence behind them. QueueUpgrade raises the
 * count and signals; whoever resolves the level-up calls DequeueUpgrade afterwards, because
 * generating an offer leaves the queue alone. Observers follow the queue and the maxed-out state
 * through reactive properties.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "base/random/state_random.h"
#include "game/run/pickups/level_up/i_power_up_selection_model.h"

namespace brackwold {

class ILevelModel;
class IPowerUpsPool;
class IProgressPersistence;
class IReshuffleLevelUpModel;
class PreferencesManager;
struct GameModeConfig;

/// A run's first offer is of weapons, and the next two hold at least one. An evolution that is ready comes first.
class PowerUpSelectionModel final : public IPowerUpSelectionModel, public IInitializable {
public:
    void Initialize() override;

    Observable<Unit> OnTriggerSelectionPanel() const override { return _triggerSelectionPanel; }
    const ReactiveProperty<int>& QueuedUpgradesCount() const override { return _queuedUpgrades; }
    const ReactiveProperty<bool>& UpgradesMaxedOut() const override { return _upgradesMaxedOut; }
    const StateRandom& PowerUpSelectionsRandom() const override { return _sequence; }

    void QueueUpgrade() override;
    // Stops at zero, so an extra call on an empty queue does no harm to the count.
    void DequeueUpgrade() override { _queuedUpgrades.Set(std::max(0, _queuedUpgrades.Value() - 1)); }
    void ClearQueue() override { _queuedUpgrades.Set(0); }

    bool EnableAutoSelect() const override { return _enableAutoSelect; }
    void SetEnableAutoSelect(bool isEnabled) override { _enableAutoSelect = isEnabled; }
    bool UseLevelUpSmartAutoSelection() const override { return _useLevelUpSmartAutoSelection; }
    // Goes one way: once set, nothing in this class clears it, unlike the plain auto-select switch
    // above.
    void EnableLevelUpSmartAutoSelection() override { _useLevelUpSmartAutoSelection = true; }

    LevelUpSelectionData GenerateLevelUpOptions(int amount, bool showOnlyUpgrades) override;
    LevelUpSelectionData Reshuffle(const LevelUpSelectionData& optionsData) override;

private:
    using Options = std::vector<IPowerUpModel*>;

    StateRandom CreateSequence() const;
    void ListUnlocked();
    int CountEarlierChoices() const;
    bool IsMaxedOut() const;
    Options WeaponOptions(bool showOnlyUpgrades) const;
    Options TomeOptions(bool showOnlyUpgrades) const;
    Options EvolutionOptions() const;
    Options Guaranteed(const Options& weapons, const Options& evolutions, int amount) const;
    // Not const, because every call advances the random sequence.
    Options Shuffled(const Options& options);

    IDisposer& _disposer = Inject();
    const GameModeConfig& _gameModeConfig = Inject();
    ILevelModel& _level = Inject();
    IProgressPersistence& _progress = Inject();
    IReshuffleLevelUpModel& _reshuffle = Inject();
    PreferencesManager& _preferences = Inject();
    IPowerUpsPool& _pool = Inject();

    // Must stay below the injected members: members are initialized in order of declaration, and
    // CreateSequence reads both the progress and the preferences.
    StateRandom _sequence = CreateSequence();
    Subject<Unit> _triggerSelectionPanel;
    ReactiveProperty<int> _queuedUpgrades{0};
    // Recomputed by the subscription made in Initialize, whenever a level or an evolved flag
    // changes.
    ReactiveProperty<bool> _upgradesMaxedOut{false};
    /// What this run may offer as new.
    Options _unlockedWeapons;
    Options _unlockedTomes;
    // Starts from the choices already made and grows with each generated offer; a reshuffle does
    // not count.
    int _selectionsGenerated = 0;
    bool _enableAutoSelect = false;
    bool _useLevelUpSmartAutoSelection = false;
};

} // namespace brackwold
