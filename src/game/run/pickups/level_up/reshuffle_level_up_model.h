/*
 * Keeps the counts and flags behind a level-up's reshuffle and exposes what follows from them as
 * three reactive properties.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "game/run/pickups/level_up/i_reshuffle_level_up_model.h"

namespace brackwold {

class ICurrenciesPersistence;
class ILevelModel;
class ILogger;
class IPlayerStatsModel;
class IProgressPersistence;
class IRunResumeModel;
class ITransactionProcessor;
class ItemCatalog;
struct ItemDto;
struct PowerUpsConfig;

/// Each level-up has one reshuffle for an ad, and the run may have extra ones. Further ones cost ever more gems.
class ReshuffleLevelUpModel final : public IReshuffleLevelUpModel, public IInitializable {
public:
    static constexpr int DefaultReshuffleCountPerLevelUp = 1;

    void Initialize() override;

    const ReactiveProperty<ReshuffleLevelUpType>& ReshuffleType() const override { return _reshuffleType; }
    const ReactiveProperty<int>& ReshuffleCost() const override { return _reshuffleGemCost; }
    const ReactiveProperty<bool>& CanAffordForGems() const override { return _canAffordForGems; }

    void UseReshuffle() override;
    void SetReshuffleAvailability(bool available) override;
    void ResetReshufflesCount() override;

private:
    void Refresh();
    ReshuffleLevelUpType GetReshuffleState() const;
    void PayReshuffleGems();
    ItemDto Payment() const;

    IDisposer& _disposer = Inject();
    const ItemCatalog& _catalog = Inject();
    const PowerUpsConfig& _config = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    ILevelModel& _level = Inject();
    ILogger& _logger = Inject();
    IPlayerStatsModel& _stats = Inject();
    IProgressPersistence& _progress = Inject();
    IRunResumeModel& _resume = Inject();
    ITransactionProcessor& _transactions = Inject();

    ReactiveProperty<ReshuffleLevelUpType> _reshuffleType{ReshuffleLevelUpType::NotAvailable};
    // Price of the next gem reshuffle, worked out even while an ad reshuffle is still due.
    ReactiveProperty<int> _reshuffleGemCost{0};
    ReactiveProperty<bool> _canAffordForGems{false};
    // Until Initialize() sets it, GetReshuffleState() yields NotAvailable whatever the other
    // values are.
    bool _isReshuffleUnlocked = false;
    // Has no effect in playground modes.
    bool _selectionDataAllowsReshuffle = false;
    // Left of this level-up's own. While this plus the extras is above zero, the price is an ad
    // and not gems.
    int _reshuffleCount = DefaultReshuffleCountPerLevelUp;
    // Left for the whole run. Read from the player's stat once, so a later change of the stat does
    // not reach it.
    int _extraReshuffleCount = 0;
    // Gem reshuffles since the last reset. At 0 the next costs the base price, at 2 three times
    // that, before the reduction.
    int _gemReshuffledCount = 0;
};

} // namespace brackwold
