/*
 * Declares the model that others observe to learn whether the pass is unlocked, whether premium is
 * active and which season runs. Premium and the countdown are passed through from the persistence
 * and the reset strategy, while the unlock flag, the season config and the collect signal are its
 * own.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/reactive/subject.h"
#include "game/shop/battle_pass/i_battle_pass_model.h"

namespace brackwold {

class IBattlePassPersistence;
class IClock;
class ICurrenciesPersistence;
class IMonthlyServerLocalTimeResetStrategy;
class IProgressPersistence;
class IScalableRewardsCalculator;
class IServerTimeProvider;
class ITransactionProcessor;
struct BattlePassConfig;
struct FeatureUnlockConfig;

class BattlePassModel final : public IBattlePassModel, public IInitializable {
public:
    void Initialize() override;
    const ReactiveProperty<bool>& Unlocked() const override { return _unlocked; }
    const ReactiveProperty<bool>& IsActive() const override;
    const ReactiveProperty<double>& SecondsLeftToReset() const override;
    const ReactiveProperty<const BattlePassSeasonConfig*>& SeasonConfig() const override { return _seasonConfig; }
    // Fires while the ended season's points and claims are still in place; a subscriber has to
    // claim within the call, as both are cleared right after.
    Observable<Unit> AutoCollect() const override { return _autoCollect; }

private:
    void TryReset();
    void SettleEndedSeason();

    IDisposer& _disposer = Inject();
    const BattlePassConfig& _config = Inject();
    const FeatureUnlockConfig& _unlocks = Inject();
    IBattlePassPersistence& _persistence = Inject();
    IClock& _clock = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    IMonthlyServerLocalTimeResetStrategy& _months = Inject();
    IProgressPersistence& _progress = Inject();
    IServerTimeProvider& _serverTime = Inject();
    ITransactionProcessor& _transactions = Inject();
    IScalableRewardsCalculator& _calculator = Inject();
    ReactiveProperty<bool> _unlocked;
    // Points into the injected config and does not own it. It is first set by the check that
    // Initialize triggers.
    ReactiveProperty<const BattlePassSeasonConfig*> _seasonConfig;
    Subject<Unit> _autoCollect;
};

} // namespace brackwold
