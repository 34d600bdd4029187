#pragma once

#include "game/app/time/i_countdown_timer.h"
#include "game/economy/currencies_config.h"
#include "game/economy/i_refillable_currency_model.h"
#include "game/economy/interval_refill.h"

namespace brackwold {

class IAdventurePersistence;
class IBattlePassPersistence;
class IClock;
class ICurrenciesPersistence;
class IServerTimeProvider;
class ITimeProvider;
struct BattlePassConfig;

/// Tops one currency up, at each interval or each midnight, from the start time that the savegame keeps for it.
class RefillableCurrencyModel final : public IRefillableCurrencyModel {
public:
    RefillableCurrencyModel(brackwold::CurrencyType currency, const AutoRefillableCurrencySettings& settings);

    brackwold::CurrencyType CurrencyType() const override { return _currency; }
    const ReactiveProperty<std::int64_t>& CurrentAmount() const override;
    const ReactiveProperty<std::int64_t>& MaxAmount() const override { return _maxAmount; }
    const ReactiveProperty<bool>& IsFull() const override { return _isFull; }
    std::int64_t RefillAmount() const override;
    const ReactiveProperty<double>& SecondsLeftToRefill() const override { return _timer.SecondsLeft(); }
    double GetSecondsLeftToFullRefill() const override;

private:
    std::int64_t GetMaxRefillAmount() const;
    std::int64_t Missing() const { return _maxAmount.Value() - CurrentAmount().Value(); }
    IntervalRefill Rule() const;
    void RefillByInterval();
    void CatchUpIntervals();
    void RestartTimer();
    void CatchUpDays(DateTimeOffset serverTime);

    IDisposer& _disposer = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    IBattlePassPersistence& _battlePass = Inject();
    const BattlePassConfig& _battlePassConfig = Inject();
    IAdventurePersistence& _adventure = Inject();
    IClock& _clock = Inject();
    ITimeProvider& _time = Inject();
    IServerTimeProvider& _serverTime = Inject();
    ICountdownTimerFactory& _timers = Inject();
    ICountdownTimer& _timer = _timers.Create(TimeType::Real, _disposer);
    brackwold::CurrencyType _currency;
    AutoRefillableCurrencySettings _settings;
    ReactiveProperty<std::int64_t> _maxAmount;
    ReactiveProperty<bool> _isFull;
};

/// Makes a model for each refillable currency when the savegame scope starts.
class RefillableCurrencyModelPool final : public IRefillableCurrencyModelPool {
public:
    RefillableCurrencyModelPool();

    const OrderedDictionary<CurrencyType, IRefillableCurrencyModel*>& Models() const override { return _models; }

private:
    Container& _container = Inject();
    const CurrenciesConfig& _config = Inject();
    OrderedDictionary<CurrencyType, IRefillableCurrencyModel*> _models;
};

} // namespace brackwold
