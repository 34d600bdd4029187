/*
 * Turns one saved end time into an observable flag and a countdown. Initialize picks up a period
 * that is still running, AddSeconds extends it, and both rely on RunUntilFinish.
 */
#pragma once

#include "game/app/time/i_countdown_timer.h"
#include "game/meta/energy/i_discounted_energy_model.h"

namespace brackwold {

class ICurrenciesPersistence;
class IEnergyModel;
class ITimeProvider;
struct EnergySavegame;

/// Only the end is stored, so the time runs on while the game is closed.
class DiscountedEnergyModel final : public IDiscountedEnergyModel, public IInitializable {
public:
    void Initialize() override;

    void AddSeconds(std::int64_t seconds) override;
    const ReactiveProperty<bool>& IsActive() const override { return _isActive; }
    const ReactiveProperty<double>& SecondsLeft() const override { return _timer.SecondsLeft(); }

private:
    void RunUntilFinish();

    IDisposer& _disposer = Inject();
    EnergySavegame& _savegame = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    IEnergyModel& _energy = Inject();
    ITimeProvider& _time = Inject();
    ICountdownTimerFactory& _timers = Inject();
    // Built from _timers and _disposer, so it must stay below both: members are initialised in the
    // order of their declaration.
    ICountdownTimer& _timer = _timers.Create(TimeType::Real, _disposer);
    // Set to true only by RunUntilFinish, and to false only when the timer expires.
    ReactiveProperty<bool> _isActive;
};

} // namespace brackwold
