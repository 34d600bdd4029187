#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What the service accepts from players for their public face and their boards. The client has rules of its own; these
// are the ones that hold.
namespace brackwold {
struct StatsData;
}

namespace brackwold::SocialRules {

/// A name has 2 to 24 characters of well-formed UTF-8, none of them a control character (nor a line or paragraph
/// separator, nor a mark that turns the direction of what follows), and not only spaces.
bool IsValidName(std::string_view name);

/// A picture is a hero's number in decimal: up to four digits.
bool IsValidPicture(std::string_view picture);

/// No count or level of a player's statistics is below 0, and a text of them names a weapon: at most 128 bytes.
bool AreValidStats(const StatsData& stats);

/// A board's mode: 0 the normal chapters, 1 the league events, 2 the hard chapters.
inline bool IsBoardMode(int mode) {
    return mode == 0 || mode == 1 || mode == 2;
}

/// Scores above this are taken as this: no run deals more damage.
inline constexpr std::int64_t MaxScore = 1'000'000'000'000;

/// The season "yyyyMM" of a moment, in UTC.
std::string SeasonOf(std::int64_t unixMs);
std::string PreviousSeason(std::string_view season);
/// The first moment of a season, in UTC; none for a text that is no season.
std::optional<std::int64_t> SeasonStart(std::string_view season);

/// A device names its season by its own zone, which lies up to 12 hours behind UTC and up to 14 ahead. Accepted are
/// the month that some zone sees now and the month before it.
bool IsAcceptedSeason(std::string_view season, std::int64_t nowMs);

/// The hours by which the last zone leaves a month after UTC has: a season is settled only after them.
inline constexpr std::int64_t LastZoneMs = 12LL * 60 * 60 * 1000;
inline constexpr std::int64_t FirstZoneMs = 14LL * 60 * 60 * 1000;

/// The job that settles the months, whose row a node holds while it settles one.
inline constexpr const char* PlacementsJob = "monthly-placements";
/// The month that a node may be settling now: the one before the month that the last zone is in.
inline std::string SettlingSeason(std::int64_t nowMs) {
    return PreviousSeason(SeasonOf(nowMs - LastZoneMs));
}

} // namespace brackwold::SocialRules
