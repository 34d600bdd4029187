/*
 * Checks the scanners that look through shown text for numbers and words in a style the interface
 * does not use. FindLooseNumber is tried from both sides: on strings written by hand, which must
 * be caught or let through, and on the formatter's real output, which must pass. FindFraction and
 * FindShoutedWord have smaller tables of their own. A scan without a find is compared as an empty
 * string throughout.
 */
#include "engine/text/rich_text.h"
#include "game/ui/format/formatter.h"
#include "game/ui/format/number_shapes.h"
#include "tests/game/ui/panel_fixture.h"

#include <gtest/gtest.h>

namespace brackwold {

namespace {

using namespace Formatter;

// Turns no find into an empty string, so that a table can state either outcome as plain text.
std::string LooseIn(std::string_view shown) {
    const auto loose = FindLooseNumber(shown);
    return loose ? loose->Number : "";
}

TEST(NumberShapesTest, FindsTheNumbersThatTheFormatterWouldNotWrite) {
    // The second text is the reported part alone: "+2500" loses its sign and "3.7k" its suffix.
    // "Kills 12 and 45000" shows that the scan goes on past a number that is fine.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Best: 5,000", "5,000"},  {"+2500", "2500"},
        {"45000 coins", "45000"},  {"1234 567", "1234 567"},
        {"Damage 552.4", "552.4"}, {"3.7k", "3.7"},
        {"60 / 50", "60"},         {"4d 17h 59m", "4d 17h 59m"},
        {"1h 2m 3s", "1h 2m 3s"},  {"Kills 12 and 45000", "45000"},
        {"1234.5K", "1234.5"},     {"x1591", "1591"},
    };
    for (const auto& [shown, loose] : cases)
        EXPECT_EQ(LooseIn(shown), loose) << shown;
}

TEST(NumberShapesTest, PassesWhatTheFormatterWritesAndWhatIsNoAmount) {
    // Many are near misses of the table above: "16.2K" passes where "3.7k" does not, "0/50" where
    // "60 / 50" does not, and two units of time where three do not.
    const std::string_view cases[] = {
        "5 000",        "+2 500",     "-1 234",    "4 360 and 12 000", "16.2K",     "1.23M",   "0/50",  "11d 11h",
        "21:59:43",     "2026-06-11", "v1.2.3456", "Player4821",       "Owls#1234", "Max1234", "12.5%", "99.5",
        "Wave 3 of 10", "x3",         "1:15",      "24:00:00",         "5m 2s",     "",
    };
    for (const std::string_view shown : cases)
        EXPECT_EQ(LooseIn(shown), "") << shown;
}

TEST(NumberShapesTest, TheFormattersOwnAmountsAndTimesPass) {
    // Lives through the whole test, so that localisation and the other services are running while
    // the formatter writes.
    const InterfaceStage stage;
    const std::string written[] = {
        Amount(1'234'567),     Amount(45'000),     Coins(12'000),         Gems(6540),
        Minified(16'200),      Damage(3700),       Damage(552.4f),        PlusAmount(2500),
        XoutY(60, 50),         ShortTime(400'000), LongTime(400'000),     LongTime(79'183),
        HoursOnlyTime(95'400), Damage(122'500),    Minified(456'780'000), XAmount(1591),
    };
    for (const std::string& text : written)
        EXPECT_EQ(LooseIn(StripRichText(text)), "") << text;
}

// Damage and the other numbers on the field are whole; only a short form has decimals there.
TEST(NumberShapesTest, AFractionIsFoundOnTheField) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"46.0", "46.0"}, {"552.4!", "552.4"}, {"3.7K", ""}, {"9 999+", ""}, {"46", ""}, {"Shockwave Potion!", ""},
    };
    for (const auto& [shown, fraction] : cases)
        EXPECT_EQ(FindFraction(shown).value_or(LooseNumber{}).Number, fraction) << shown;
    // The value goes in with a fraction, so an empty find shows that Damage writes none that
    // counts here.
    EXPECT_EQ(FindFraction(StripRichText(Damage(46.7f))).value_or(LooseNumber{}).Number, "");
}

TEST(NumberShapesTest, AButtonThatShoutsIsFound) {
    EXPECT_EQ(FindShoutedWord("REVIVE\n1/3").value_or(""), "REVIVE");
    EXPECT_EQ(FindShoutedWord("Play\n5").value_or(""), "");
    EXPECT_EQ(FindShoutedWord("OK").value_or(""), "");
    EXPECT_EQ(FindShoutedWord("Revive").value_or(""), "");
}

} // namespace

} // namespace brackwold
