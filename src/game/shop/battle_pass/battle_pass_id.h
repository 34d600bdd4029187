#pragma once

#include "base/records/record.h"

namespace brackwold {

/// A season, which is a calendar month. The default is no season, and comes before every real one.
struct BattlePassId {
    int Year = 0;
    int Month = 0;

    auto operator<=>(const BattlePassId&) const = default;

    RECORD(BattlePassId, Renamed(Year, "_year"), Renamed(Month, "_month"));
};

} // namespace brackwold
