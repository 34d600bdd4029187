/*
 * Validates what players send (statistics, names, pictures, seasons) and does the arithmetic of
 * seasons, which are months written as "YYYYMM". The functions keep no state, and the season ones
 * build on SeasonStart and SeasonOf.
 */
#include "backend/social/social_rules.h"

#include "backend/protocol/social_messages.h"
#include "base/json/json.h"
#include "base/records/serialization.h"
#include "base/text/utf8.h"
#include "base/time/date_time_offset.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace brackwold::SocialRules {

namespace {

constexpr int MinNameCharacters = 2;
constexpr int MaxNameCharacters = 24;

// Control characters, line and paragraph separators, the marks that change text direction, and the
// byte order mark, none of which a name can show plainly.
bool IsForbidden(char32_t c) {
    return c < 0x20 || (c >= 0x7f && c < 0xa0) || c == 0x2028 || c == 0x2029 || (c >= 0x202a && c <= 0x202e) ||
           (c >= 0x2066 && c <= 0x2069) || c == 0xfeff || c == ReplacementCharacter;
}

/// Every number in the tree is 0 or more, every text short.
bool IsCountsOnly(const Json& json) {
    // Other numbers compare as double, so a negative or a NaN fails.
    if (json.is_number())
        return json.is_number_unsigned() || json.get<double>() >= 0;
    if (json.is_string())
        return json.get_ref<const std::string&>().size() <= 128;
    if (!json.is_structured())
        return true;
    // Iterating an object visits its values, so the length of its keys is not tested.
    return std::ranges::all_of(json, [](const Json& inner) { return IsCountsOnly(inner); });
}

} // namespace

bool AreValidStats(const StatsData& stats) {
    return IsCountsOnly(ToJson(stats, JsonFormat::Wire()));
}

bool IsValidName(std::string_view name) {
    int characters = 0;
    bool hasVisible = false;
    for (std::size_t at = 0; at < name.size();) {
        // Bytes that are no UTF-8 read as the replacement character, which is refused with them.
        const char32_t c = DecodeUtf8(name, at);
        if (IsForbidden(c))
            return false;
        // Plain, no-break and ideographic spaces count towards the length but not as visible: a
        // name of two spaces is refused.
        hasVisible = hasVisible || (c != ' ' && c != 0xa0 && c != 0x3000);
        // Counts code points, not bytes, and stops at the 25th.
        if (++characters > MaxNameCharacters)
            return false;
    }
    return characters >= MinNameCharacters && hasVisible;
}

bool IsValidPicture(std::string_view picture) {
    return !picture.empty() && picture.size() <= 4 &&
           std::ranges::all_of(picture, [](char c) { return c >= '0' && c <= '9'; });
}

// Zero padding lets seasons compare as text in order of time.
std::string SeasonOf(std::int64_t unixMs) {
    const DateTimeOffset moment = DateTimeOffset::FromUnixTimeMilliseconds(unixMs);
    return fmt::format("{:04}{:02}", moment.Year(), moment.Month());
}

std::optional<std::int64_t> SeasonStart(std::string_view season) {
    int value = 0;
    // Six digits exactly, so the parse below can neither fail nor overflow.
    if (season.size() != 6 || !std::ranges::all_of(season, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::from_chars(season.data(), season.data() + season.size(), value);
    const int year = value / 100;
    const int month = value % 100;
    if (year < 2000 || month < 1 || month > 12)
        return std::nullopt;
    // "202405" splits into 2024 and 5, so 54 years and 4 months are added to the start of 1970.
    return DateTimeOffset::FromUnixTimeMilliseconds(0)
        .AddYears(year - 1970)
        .AddMonths(month - 1)
        .ToUnixTimeMilliseconds();
}

std::string PreviousSeason(std::string_view season) {
    const std::optional<std::int64_t> start = SeasonStart(season);
    // One millisecond before a month's start lies in the month before: "202401" gives "202312". An
    // unreadable season gives an empty text.
    return start ? SeasonOf(*start - 1) : std::string();
}

bool IsAcceptedSeason(std::string_view season, std::int64_t nowMs) {
    if (!SeasonStart(season))
        return false;
    const std::string behind = SeasonOf(nowMs - LastZoneMs);
    const std::string ahead = SeasonOf(nowMs + FirstZoneMs);
    // Where both ends fall in one month, that month and the one before it pass; across a month's
    // end, three do.
    return season == behind || season == ahead || season == PreviousSeason(behind);
}

} // namespace brackwold::SocialRules
