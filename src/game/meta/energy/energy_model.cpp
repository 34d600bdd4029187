/*
 * Refills energy by comparing the saved start of an interval with the clock. When the timer
 * expires, Refill credits what is due and hands the next start to StartInterval, which saves it
 * and sets the timer again. A change of the full flag also leads to StartInterval, which cancels
 * the timer if the bar is full. The amount itself is kept by the currencies, and gains and losses
 * go through them.
 */
#include "game/meta/energy/energy_model.h"

#include "base/reactive/combine.h"
#include "game/app/logging/i_logger.h"
#include "game/app/time/i_time_provider.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/meta/energy/energy_config.h"
#include "game/meta/energy/energy_savegame.h"
#include "game/shop/battle_pass/battle_pass_config.h"
#include "game/shop/battle_pass/i_battle_pass_persistence.h"

#include <algorithm>

namespace brackwold {

EnergyModel::EnergyModel() {
    const auto maximum = [this](bool isPremium) {
        return _config.MaxEnergy + (isPremium ? _battlePassConfig.BpBonusToMaxEnergy : 0);
    };
    _maxEnergy.Follow(_battlePass.IsPremiumActive().Map(maximum)).AddTo(_disposer);
    _isFull.Follow(CombineLatest(std::greater_equal<>(), CurrentAmount(), _maxEnergy)).AddTo(_disposer);
}

void EnergyModel::Initialize() {
    // StartWith runs Refill once right away, so that energy which came due while the game was
    // closed is credited without waiting for the timer.
    _timer.OnExpire().StartWith().Subscribe([this] { Refill(); }).AddTo(_disposer);
    _isFull.Changes().Subscribe([this] { StartInterval(_time.UtcNow()); }).AddTo(_disposer);
}

const ReactiveProperty<std::int64_t>& EnergyModel::CurrentAmount() const {
    return _currencies.GetCurrency(CurrencyType::Energy);
}

double EnergyModel::GetSecondsLeftToFullRefill() const {
    return SecondsLeftToRefill().Value() + Rule().SecondsAfterNextRefill(Missing());
}

void EnergyModel::AddEnergy(int amount) {
    // Without overfill the gain is cut to the gap: at 28 of 30, adding 5 gives 2. Above the
    // maximum the gap is negative and is raised to 0, or the call would take energy away.
    const std::int64_t room = _config.AllowOverfill ? amount : std::max<std::int64_t>(Missing(), 0);
    _currencies.AddCurrency(std::min<std::int64_t>(amount, room), CurrencyType::Energy, true);
}

void EnergyModel::RemoveEnergy(int amount) {
    if (CurrentAmount().Value() < amount)
        _logger.Error("Trying to deduct more energy than available");
    else
        _currencies.SubtractCurrency(amount, CurrencyType::Energy);
}

void EnergyModel::FiveSecondsToRefill() {
    // Moves the start into the past: with an interval of 10 minutes it becomes 9 minutes 55
    // seconds ago, which leaves five seconds.
    StartInterval((_time.UtcNow() - Rule().Interval).AddSeconds(5));
}

void EnergyModel::RemovedAllLife() {
    _currencies.SetAmount(0, CurrencyType::Energy);
    // Needed for a bar that was already below its maximum: the full flag does not change then, and
    // the old interval would run on.
    StartInterval(_time.UtcNow());
}

IntervalRefill EnergyModel::Rule() const {
    return {TimeSpan::FromMinutes(_config.RefillTimeInMinutes), _config.EnergyAmountPerRefill};
}

void EnergyModel::Refill() {
    const auto [gain, start] = Rule().CatchUp(_savegame.RefillStartedUtc, _time.UtcNow(), Missing());
    if (gain > 0)
        _currencies.AddCurrency(gain, CurrencyType::Energy, true);
    // Comes after the credit, so that a bar which this gain has filled stops the timer instead of
    // beginning another interval.
    StartInterval(start);
}

void EnergyModel::StartInterval(DateTimeOffset start) {
    const IntervalRefill rule = Rule();
    // A full bar or an invalid rule leaves the saved start as it was.
    if (_isFull.Value() || !rule.IsValid()) {
        _timer.Cancel();
        return;
    }
    _savegame.RefillStartedUtc = start;
    // Counts from the start, not from now: an interval of 10 minutes that began 4 minutes ago has
    // 360 seconds left.
    _timer.StartFromNow((start + rule.Interval - _time.UtcNow()).TotalSeconds());
}

} // namespace brackwold
