#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/records/record.h"
#include "base/time/date_time_offset.h"

#include <cstdint>

namespace brackwold {

/// Both maps go by the value of the currency.
struct CurrenciesSavegame {
    static constexpr const char* SectionKey = "Currencies";

    OrderedDictionary<int, std::int64_t> Currencies;
    /// The moment from which the next automatic refill is counted.
    OrderedDictionary<int, DateTimeOffset> RefillStartTimes;

    RECORD(CurrenciesSavegame, Currencies, RefillStartTimes);

    static CurrenciesSavegame Create();
};

} // namespace brackwold
