/*
 * Offers the amount of energy, its maximum and the time to the next refill as observable values,
 * along with the calls that change the amount. The amount is read from the currencies and the
 * start of the interval is in the savegame, while the maximum and the full flag are derived and
 * not saved.
 */
#pragma once

#include "game/app/time/i_countdown_timer.h"
#include "game/economy/interval_refill.h"
#include "game/meta/energy/i_energy_model.h"

namespace brackwold {

class IBattlePassPersistence;
class ICurrenciesPersistence;
class ILogger;
class ITimeProvider;
struct BattlePassConfig;
struct EnergyConfig;
struct EnergySavegame;

/// Refills energy by the clock. An interval starts at the moment when the bar stops being full.
class EnergyModel final : public IEnergyModel, public ICheatEnergyModel, public IInitializable {
public:
    EnergyModel();
    void Initialize() override;

    const ReactiveProperty<std::int64_t>& CurrentAmount() const override;
    const ReactiveProperty<int>& MaxEnergy() const override { return _maxEnergy; }
    const ReactiveProperty<bool>& IsFull() const override { return _isFull; }
    const ReactiveProperty<double>& SecondsLeftToRefill() const override { return _timer.SecondsLeft(); }
    double GetSecondsLeftToFullRefill() const override;
    void AddEnergy(int amount) override;
    void RemoveEnergy(int amount) override;

    void FiveSecondsToRefill() override;
    void RemovedAllLife() override;

private:
    // Built from the config at each call, so there is no stored copy to keep in step.
    IntervalRefill Rule() const;
    // Negative when the bar is overfilled: 35 of 30 gives -5. Code that uses it as an amount to
    // add has to clamp it.
    std::int64_t Missing() const { return _maxEnergy.Value() - CurrentAmount().Value(); }
    void Refill();
    void StartInterval(DateTimeOffset start);

    IDisposer& _disposer = Inject();
    const EnergyConfig& _config = Inject();
    EnergySavegame& _savegame = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    IBattlePassPersistence& _battlePass = Inject();
    const BattlePassConfig& _battlePassConfig = Inject();
    ITimeProvider& _time = Inject();
    ILogger& _logger = Inject();
    ICountdownTimerFactory& _timers = Inject();
    // Has to stay below _timers and _disposer, which its initialiser uses.
    ICountdownTimer& _timer = _timers.Create(TimeType::Real, _disposer);
    // This and _isFull are bound in the constructor, before Initialize subscribes to the full flag
    // and runs the first refill.
    ReactiveProperty<int> _maxEnergy;
    ReactiveProperty<bool> _isFull;
};

} // namespace brackwold
