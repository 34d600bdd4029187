#include "game/economy/currencies/refillable_currency_model.h"

#include "base/collections/sequences.h"
#include "base/inject/container.h"
#include "base/reactive/combine.h"
#include "base/time/i_clock.h"
#include "game/app/time/i_time_provider.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/online/i_server_time_provider.h"
#include "game/shop/battle_pass/battle_pass_config.h"
#include "game/shop/battle_pass/i_battle_pass_persistence.h"

#include <limits>

namespace brackwold {

RefillableCurrencyModel::RefillableCurrencyModel(brackwold::CurrencyType currency,
                                                 const AutoRefillableCurrencySettings& settings)
    : _currency(currency), _settings(settings) {
    const auto passes = CombineLatestNonAlloc(_battlePass.IsPremiumActive(), _adventure.AdventurePassState());
    _maxAmount.Follow(passes.Map([this] { return GetMaxRefillAmount(); })).AddTo(_disposer);
    _isFull.Follow(CombineLatest(std::greater_equal<>(), CurrentAmount(), _maxAmount)).AddTo(_disposer);

    if (_settings.RefillType == CurrencyAutoRefillType::Interval)
        RefillByInterval();
    else
        _serverTime.LastReceivedTime().Subscribe([this](DateTimeOffset time) { CatchUpDays(time); }).AddTo(_disposer);
}

const ReactiveProperty<std::int64_t>& RefillableCurrencyModel::CurrentAmount() const {
    return _currencies.GetCurrency(_currency);
}

std::int64_t RefillableCurrencyModel::RefillAmount() const {
    const bool hasBonus = _currency == CurrencyType::DungeonEventTicket && _battlePass.IsPremiumActive().Value();
    return _settings.AmountPerRefill + (hasBonus ? _battlePassConfig.BpBonusToCurrencyRefillAmount : 0);
}

double RefillableCurrencyModel::GetSecondsLeftToFullRefill() const {
    return _isFull.Value() ? 0 : SecondsLeftToRefill().Value() + Rule().SecondsAfterNextRefill(Missing());
}

std::int64_t RefillableCurrencyModel::GetMaxRefillAmount() const {
    if (_currency == CurrencyType::AdventureTicket && _adventure.IsAnyAdventurePassActive())
        return std::numeric_limits<int>::max();
    const bool hasBonus =
        _battlePass.IsPremiumActive().Value() && Contains(_battlePassConfig.CurrenciesWithRefillAmountBonus, _currency);
    return _settings.MaxRefillAmount + (hasBonus ? _battlePassConfig.BpBonusToCurrencyRefillAmount : 0);
}

IntervalRefill RefillableCurrencyModel::Rule() const {
    return {TimeSpan::FromSeconds(_settings.RefillIntervalInSeconds), RefillAmount()};
}

void RefillableCurrencyModel::RefillByInterval() {
    _timer.OnExpire().StartWith().Subscribe([this] { CatchUpIntervals(); }).AddTo(_disposer);
    const auto onFullnessChanged = [this](bool isFull) {
        if (!isFull)
            _currencies.SetRefillStartTime(_currency, _time.UtcNow());
        RestartTimer();
    };
    _isFull.Changes().Subscribe(onFullnessChanged).AddTo(_disposer);
}

void RefillableCurrencyModel::CatchUpIntervals() {
    const auto [gain, start] = Rule().CatchUp(_currencies.GetRefillStartTimeUtc(_currency), _time.UtcNow(), Missing());
    _currencies.SetRefillStartTime(_currency, start);
    if (gain > 0)
        _currencies.AddCurrency(gain, _currency, true);
    RestartTimer();
}

void RefillableCurrencyModel::RestartTimer() {
    const IntervalRefill rule = Rule();
    if (Missing() > 0 && rule.IsValid())
        _timer.StartFromNow(
            (_currencies.GetRefillStartTimeUtc(_currency) + rule.Interval - _time.UtcNow()).TotalSeconds());
    else
        _timer.Cancel();
}

void RefillableCurrencyModel::CatchUpDays(DateTimeOffset serverTime) {
    const bool isLocal = _settings.RefillType == CurrencyAutoRefillType::ServerMidnightLocal;
    const auto onCalendar = [this, isLocal](DateTimeOffset time) {
        return isLocal ? _clock.ToLocal(time) : time.ToUniversalTime();
    };
    const DateTimeOffset now = onCalendar(serverTime);
    const int days = now.DayNumber() - onCalendar(_currencies.GetRefillStartTimeUtc(_currency)).DayNumber();
    if (days > 0) {
        _currencies.SetRefillStartTime(_currency, serverTime);
        if (const std::int64_t gain = std::min(RefillAmount() * days, Missing()); gain > 0)
            _currencies.AddCurrency(gain, _currency, true);
    }
    // The next midnight of that calendar, which summer time may bring an hour sooner or later than a day's readings.
    const DateTimeOffset midnight = now.Date().AddDays(1);
    _timer.StartFromNow(((isLocal ? _clock.AsLocal(midnight) : midnight) - serverTime).TotalSeconds());
}

RefillableCurrencyModelPool::RefillableCurrencyModelPool() {
    for (const auto& [currency, settings] : _config.AutoRefillableCurrencies)
        _models.Add(currency, &_container.Create<RefillableCurrencyModel>(currency, settings));
}

} // namespace brackwold
