#pragma once

#include <string_view>

namespace brackwold {

/// A board's place is the number of its rows ranked above the player's, and counting them on the rank's index costs
/// as many steps as there are: a reader at the bottom of a board of a million players waited a hundred milliseconds.
/// So the stores count the ranks of the collections named `…/rows` (a board's rows, one a player) as they write them,
/// in the table rank_counts: for each level L from 0 to 15 the rows whose rank, shifted right by 4·L bits, comes to
/// the same bucket. The rows above a rank r are then, at each level, those of the up to 15 buckets that follow r's
/// own bucket there and share its bucket of the level above: at most 240 small rows, however long the board. Level −1
/// holds the collection's whole count, as the sum of its buckets (PostgreSQL spreads it over 16 by the rows' ids, so
/// that each new player of a board need not wait for the one before to commit). Counts change in the database's own
/// triggers, in the writer's transaction, so that no writer can leave them behind what the rows say.
///
/// A bucket whose last digit is 0 is never read (it follows no bucket of its level), so it is never written: a score
/// below 16 touches one row of level 0 besides the whole count, and the buckets of the upper levels, which every row of
/// a board shares, are no row that all its writers wait for. A new score touches only the levels whose buckets it
/// changes, mostly the lowest. Ranks below 0 are counted as 0, which keeps every count above a rank of 0 or more exact;
/// boards keep scores from 0 up.
namespace RankCounts {

/// The collections whose ranks are counted end so.
constexpr std::string_view Suffix = "/rows";

inline bool IsCounted(std::string_view collection) {
    return collection.ends_with(Suffix);
}

} // namespace RankCounts

} // namespace brackwold
