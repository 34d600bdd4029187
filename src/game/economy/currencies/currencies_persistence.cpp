#include "game/economy/currencies/currencies_persistence.h"

#include "game/app/logging/i_logger.h"
#include "game/economy/currencies/currencies_savegame.h"
#include "game/economy/transaction_error.h"
#include "game/persistence/flags/flags_savegame.h"

#include <algorithm>

namespace brackwold {

CurrenciesPersistence::CurrenciesPersistence() {
    for (auto& [currency, amount] : _savegame.Currencies)
        _holdings.Add(static_cast<CurrencyType>(currency), std::make_unique<Holding>(amount));
}

const ReactiveProperty<std::int64_t>& CurrenciesPersistence::GetCurrency(CurrencyType currency) const {
    return HoldingOf(currency).Amount;
}

void CurrenciesPersistence::UpdateAllDelayed() {
    for (const auto& [currency, holding] : _holdings)
        holding->Delayed.Update();
}

void CurrenciesPersistence::AddCurrency(std::int64_t amount, CurrencyType currency, bool updateDelayedValue) {
    RequireNotNegative(amount);
    Holding& holding = HoldingOf(currency);
    // Each is capped before they are added, so that the sum cannot overflow.
    const auto capped = [](std::int64_t value) { return std::min(value, MaxCurrencyAmount); };
    holding.Amount.Set(capped(capped(holding.Amount.Value()) + capped(amount)));
    if (updateDelayedValue)
        holding.Delayed.Update();
}

void CurrenciesPersistence::SubtractCurrency(std::int64_t amount, CurrencyType currency) {
    RequireNotNegative(amount);
    Holding& holding = HoldingOf(currency);
    if (currency == CurrencyType::Gems)
        _flags.TotalGemsSpent += amount;
    const std::int64_t held = holding.Amount.Value();
    if (held < amount)
        _logger.Error("{} was negative!", currency);
    holding.Amount.Set(held < amount ? 0 : held - amount);
    holding.Delayed.Update();
}

void CurrenciesPersistence::SetAmount(std::int64_t amount, CurrencyType currency) {
    Holding& holding = HoldingOf(currency);
    holding.Amount.Set(std::min(amount, MaxCurrencyAmount));
    holding.Delayed.Update();
}

DateTimeOffset CurrenciesPersistence::GetRefillStartTimeUtc(CurrencyType currency) const {
    return _savegame.RefillStartTimes.GetValueOrDefault(static_cast<int>(currency));
}

void CurrenciesPersistence::SetRefillStartTime(CurrencyType currency, DateTimeOffset time) {
    _savegame.RefillStartTimes.SetValue(static_cast<int>(currency), time);
}

CurrenciesPersistence::Holding& CurrenciesPersistence::HoldingOf(CurrencyType currency) const {
    const auto* holding = _holdings.Find(currency);
    if (!holding)
        throw std::out_of_range(fmt::format("The currency {} not implemented.", currency));
    return **holding;
}

} // namespace brackwold
