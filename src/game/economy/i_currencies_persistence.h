#pragma once

#include "base/reactive/long_delayed_reactive.h"
#include "base/time/date_time_offset.h"
#include "game/economy/currency_type.h"

#include <cstdint>
#include <vector>

namespace brackwold {

/// The amounts that the player holds. Prices and rewards go through ITransactionProcessor instead of changing them
/// here. A currency that is not held throws, and so does adding or subtracting a negative amount.
class ICurrenciesPersistence {
public:
    static constexpr std::int64_t MaxCurrencyAmount = 100'000'000'000;

    virtual ~ICurrenciesPersistence() = default;

    /// Those that are held, whatever their amount.
    virtual std::vector<CurrencyType> Currencies() const = 0;
    virtual const ReactiveProperty<std::int64_t>& GetCurrency(CurrencyType currency) const = 0;
    /// The amount to show, which lags behind while rewards fly to their counter.
    virtual LongDelayedReactive& GetDelayed(CurrencyType currency) = 0;
    virtual void UpdateAllDelayed() = 0;

    virtual void AddCurrency(std::int64_t amount, CurrencyType currency, bool updateDelayedValue) = 0;
    /// Stops at zero, and logs that as an error.
    virtual void SubtractCurrency(std::int64_t amount, CurrencyType currency) = 0;
    /// Capped above only: an operator's revocation of more than is held leaves the holding below zero.
    virtual void SetAmount(std::int64_t amount, CurrencyType currency) = 0;

    /// The earliest date there is for a currency that has never been refilled.
    virtual DateTimeOffset GetRefillStartTimeUtc(CurrencyType currency) const = 0;
    virtual void SetRefillStartTime(CurrencyType currency, DateTimeOffset time) = 0;
};

} // namespace brackwold
