/*
 * Checks single values against number, time and date patterns, then whole texts with numbered
 * placeholders.
 */
#include "base/format/format_text.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

TEST(FormatText, WritesEachKindOfValueInItsPatterns) {
    struct Case {
        FormatArgument Value;
        const char* Pattern;
        const char* Expected;
    };
    // This is 1 day, 1 hour, 3 minutes and 7.25 seconds. The patterns cut the fraction to .2 and
    // write no sign for the negative span.
    const TimeSpan span = TimeSpan::FromSeconds(90'187.25);
    const DateTimeOffset date(2024, 3, 9, 17, 5, 0, TimeSpan::FromHours(1));
    // Halves round away from zero, as 2.5 to 3. A comma directly before the point divides by 1000:
    // 1250 becomes 1.25 and prints as 1.3K. Where a pattern has three sections, -0.001 rounds to
    // nothing and so takes the zero section.
    const Case cases[] = {
        {0.1f, "", "0.1"},
        {-1200, "", "-1200"},
        {INT64_MIN, "N0", "-9,223,372,036,854,775,808"},
        {999.9996, "N3", "1,000.000"},
        {2.5, "0", "3"},
        {2.675, "0.##", "2.68"},
        {0.004, "0.##", "0"},
        {0.05, "0.#", "0.1"},
        {-0.2, "0", "0"},
        {7, "00", "07"},
        {-7, "D3", "-007"},
        {0.256, "0%", "26%"},
        {1234567, "#,0", "1,234,567"},
        {1250, "0,.#K", "1.3K"},
        {-2'000'000, "0,,.##M", "-2M"},
        {1.5, "+0.##;-0.##;0", "+1.5"},
        {-1.5, "+0.##;-0.##;0", "-1.5"},
        {-0.001, "+0.##;-0.##;0", "0"},
        {-3, "0.##;0.##;0", "3"},
        {std::nan(""), "N0", "NaN"},
        {span, "hh\\:mm\\:ss", "01:03:07"},
        {-span, "d'd' m:ss.f", "1d 3:07.2"},
        {date, "dd.MM.yyyy HH:mm", "09.03.2024 17:05"},
        {date, "yyyyMM", "202403"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(each.Value.ToString(each.Pattern), each.Expected) << each.Pattern;
    // The decimal sign is given first, then the group sign.
    EXPECT_EQ(FormatNumber(1234.5, "N1", {",", "."}), "1.234,5");
}

TEST(FormatText, FillsPlaceholdersButNeverThoseInsideArguments) {
    // The outer braces come from the doubled ones, the inner {0} from the argument, which is not
    // scanned again.
    EXPECT_EQ(FormatText("{{{1}}} {0:00}|{0,3}|{0,-3}|", 7, "{0}"), "{{0}} 07|  7|7  |");
    for (const char* broken : {"{1}", "{0", "0}", "{}", "{name}", "{0,99999}"})
        EXPECT_THROW(FormatText(broken, 1), FormatError) << broken;
}

} // namespace
} // namespace brackwold
