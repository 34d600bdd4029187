/*
 * Checks helpers that build text: case changes, shortened numbers and markup tags. ExpectTexts
 * compares each built text with the expected one.
 */
#include "base/text/decoration.h"
#include "base/text/short_number.h"
#include "base/text/strings.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

void ExpectTexts(std::initializer_list<std::pair<std::string, std::string_view>> cases) {
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(TextHelpers, NamesChangeTheirCase) {
    // A leading run of capitals is lowered up to the one that starts the next word, so XPBonus
    // gives xpBonus. ReplaceAll does not look again at what it has put in, or replacing a by aa
    // would not end.
    ExpectTexts({{ToSnakeCase("PlayerLevel"), "player_level"},
                 {AddSpacesToCamelCase("PlayerLevel"), "Player Level"},
                 {ConvertToCamelCase("PLAYER__LEVEL"), "PlayerLevel"},
                 {ToLowerCamelCase("XPBonus"), "xpBonus"},
                 {ToLowerCamelCase("ID"), "id"},
                 {ReplaceAll("aXaa", "a", "aa"), "aaXaaaa"}});
}

TEST(TextHelpers, LargeNumbersAreShortened) {
    // Four digits are kept, so 1.2345... gives 1.235. The unit is chosen before rounding, which
    // turns 999.999K into 1000K and not 1M.
    ExpectTexts({{Minify(999), "999"},
                 {Minify(1000), "1K"},
                 {Minify(1500), "1.5K"},
                 {Minify(999'999), "1000K"},
                 {Minify(-2'500'000), "-2.5M"},
                 {Minify(1'234'567'890), "1.235B"}});
}

TEST(TextHelpers, TagsCarryTheirValues) {
    // Colorize writes no alpha digits, even for a half-transparent colour.
    ExpectTexts({{AddSize("x", 10), "<size=+10>x</size>"},
                 {AddVerticalOffset("x", -2.5f), "<voffset=-2.5>x</voffset>"},
                 {SetSizePercent("x", 0.6f), "<size=60%>x</size>"},
                 {Colorize("x", Color::FromRgb(0x0ac531).WithAlpha(0.5f)), "<color=#0AC531>x</color>"},
                 {ToHexColorTag(ToColorHash("abc")), "<color=#900150>"}});
}

} // namespace
} // namespace brackwold
