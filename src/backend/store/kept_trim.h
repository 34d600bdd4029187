#pragma once

#include "backend/store/i_backend_store.h"

#include <algorithm>
#include <cstdint>

namespace brackwold {

/// How a store's TrimKept goes, whatever the store: statements that each drop a few of the oldest of the account that
/// holds the most, as `fromRichest(records)` does, until the trim has taken its bytes or its records. Each takes as
/// many as those before it say are left, so that the last drops little beyond the bytes asked, and there is a bounded
/// number of them, as accounts that hold a few records each give a few a statement.
template <typename FromRichest>
KeptTrim TrimFromRichest(std::int64_t records, std::int64_t bytes, FromRichest fromRichest) {
    constexpr std::int64_t RecordsAStatement = 100;
    constexpr int MostStatements = 50;
    KeptTrim trim;
    for (int statement = 0; statement < MostStatements && trim.Records < records; ++statement) {
        const std::int64_t took = trim.Bytes + trim.Records * KeptRowOverheadBytes;
        if (took >= bytes)
            break;
        // As many as the records that went so far say are left to take, a few to begin with.
        std::int64_t some = trim.Records == 0 ? 10 : ((bytes - took) * trim.Records + took - 1) / took;
        some = std::clamp<std::int64_t>(some, 1, std::min(records - trim.Records, RecordsAStatement));
        const KeptTrim taken = fromRichest(some);
        if (taken.Records == 0)
            break;
        trim.Records += taken.Records;
        trim.Bytes += taken.Bytes;
    }
    return trim;
}

} // namespace brackwold
