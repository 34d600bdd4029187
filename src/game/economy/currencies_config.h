#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/records/record.h"
#include "game/economy/currency_type.h"

namespace brackwold {

/// Intervals are counted on the device's clock, and midnights on the server's.
NAMED_ENUM(CurrencyAutoRefillType, Interval, ServerMidnightLocal, ServerMidnightUtc);

/// The amounts are those before the bonuses of passes.
struct AutoRefillableCurrencySettings {
    CurrencyAutoRefillType RefillType{};
    int MaxRefillAmount = 0;
    int AmountPerRefill = 1;
    int RefillIntervalInSeconds = 24 * 60 * 60;

    RECORD(AutoRefillableCurrencySettings, RefillType, MaxRefillAmount, AmountPerRefill, RefillIntervalInSeconds);
};

struct CurrenciesConfig {
    OrderedDictionary<CurrencyType, AutoRefillableCurrencySettings> AutoRefillableCurrencies;

    RECORD(CurrenciesConfig, AutoRefillableCurrencies);
};

using ICurrenciesConfig = CurrenciesConfig;

} // namespace brackwold
