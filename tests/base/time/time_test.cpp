/*
 * Checks the stored text forms, calendar arithmetic and comparison of dates, spans and versions. A
 * stored form has to survive reading and writing unchanged, and sums past the ends of the range
 * are held there or refused, depending on the type.
 */
#include "base/time/date_only.h"
#include "base/time/i_clock.h"
#include "base/time/version.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

template <typename T>
void ExpectTexts(std::initializer_list<const char*> kept, std::initializer_list<const char*> refused) {
    for (const char* text : kept)
        EXPECT_EQ(T::FromStored(text).ToStored(), text);
    for (const char* text : refused)
        EXPECT_THROW(T::FromStored(text), std::invalid_argument) << text;
}

TEST(Time, StoredFormsSurviveAndDamagedOnesAreRefused) {
    ExpectTexts<DateTimeOffset>(
        {"0001-01-01T00:00:00+00:00", "2024-02-29T23:59:10.25-03:30", "9999-12-31T23:59:59.9999999+00:00"},
        {"", "2023-02-29T00:00:00Z", "2024-01-01T24:00:00Z", "2024-01-01T00:00:00+1", "2024-01-01x"});
    ExpectTexts<TimeSpan>({"00:00:00", "-1.02:03:04.5000000", "10675199.02:48:05.4775807"},
                          {"5", "24:00:00", "00:60:00", "99999999999999999999.00:00:00"});
    ExpectTexts<Version>({"1.2", "10.0.3.4"}, {"1", "1.2.", "1.2.3.4.5", "1.-2"});
}

TEST(Time, FieldsFollowTheOffsetAndComparisonsTheInstant) {
    // 00:30 at +2 is 22:30 of the day before in UTC, so the same instant is day 1 of 2024 locally
    // and day 365 of 2023 in UTC.
    const DateTimeOffset time(2024, 1, 1, 0, 30, 0, TimeSpan::FromHours(2));
    EXPECT_EQ(time, DateTimeOffset::FromStored("2023-12-31T22:30:00Z"));
    EXPECT_EQ(time.ToUnixTimeSeconds(), 1'704'061'800);
    EXPECT_EQ(GetDateOnly(time).DayNumber(), 738'885);
    EXPECT_EQ(time.Weekday(), DayOfWeek::Monday);
    EXPECT_EQ(time.ToUniversalTime().DayOfYear(), 365);
    // 30 days on is January 31; February has no 31st, so the day falls back to the 29th.
    EXPECT_EQ(time.AddDays(30).AddMonths(1).Date().ToString(), "2024-02-29T00:00:00+02:00");
}

TEST(Time, ArithmeticStopsAtTheEndsOfTheRange) {
    // Eight hours further west the first instant would fall in year 0, but the year stays at 1.
    EXPECT_EQ(DateTimeOffset().ToOffset(TimeSpan::FromHours(-8)).AddDays(-1).Year(), 1);
    EXPECT_EQ(DateTimeOffset::UnixEpoch() + TimeSpan::MaxValue(), DateTimeOffset::MaxValue());
    EXPECT_EQ(DateTimeOffset::FromUnixTimeSeconds(INT64_MAX), DateTimeOffset::MaxValue());
    EXPECT_THROW(DateOnly::MaxValue().AddDays(1), std::out_of_range);
}

TEST(Time, NextLocalMidnightAllowsForSummerTime) {
    struct SpringClock : IClock {
        DateTimeOffset UtcNow() const override { return {2024, 3, 31}; }
        TimeSpan LocalOffsetAt(DateTimeOffset instant) const override {
            return TimeSpan::FromHours(instant < DateTimeOffset(2024, 3, 31, 1) ? 1 : 2);
        }
    } clock;
    const DateTimeOffset today = clock.LocalNow().Date();
    // Midnight on March 31 is at +1 and the next one at +2, so they lie 23 hours apart. AddDays
    // alone would keep the old offset; AsLocal looks up the one that holds then.
    EXPECT_EQ((clock.AsLocal(today.AddDays(1)) - today).TotalHours(), 23);
}

TEST(Time, VersionsCompareByNumber) {
    // 9 comes before 10 as a number, though not as text.
    EXPECT_LT(Version::FromStored("1.9.5"), Version::FromStored("1.10"));
    // A part left out ranks below a given 0.
    EXPECT_LT(Version::FromStored("1.10"), Version::FromStored("1.10.0"));
}

} // namespace
} // namespace brackwold
