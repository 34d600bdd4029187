/*
 * Pins the exact text that the formatters give for numbers, prices, guild names, durations and
 * achievement medals. The two large tests are tables: each row calls one formatter and puts the
 * expected text beside it, and ExpectTexts compares them in turn. Neighbouring rows often sit on
 * both sides of a limit, so a change of rounding or of unit shows up as a single failing row. The
 * medal test reads its data from JSON and also counts the errors logged.
 */
#include "game/meta/chapters/area_config.h"
#include "game/ui/format/achievement_medal_data.h"
#include "game/ui/format/formatter.h"
#include "tests/game/ui/panel_fixture.h"

namespace brackwold {

namespace {

using namespace Formatter;

// Both texts are already built when they get here, the formatter's result first and the expected
// one second. A mismatch does not stop the loop, so one run reports every wrong row.
void ExpectTexts(const std::vector<std::pair<std::string, std::string>>& cases) {
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(written, expected);
}

// Rounding differs between formatters. Coins takes 12.5 up to 13, while the whole percentages send
// a half to the even neighbour: 12.5 gives 12% and 37.5 gives +38%. PlusAmount picks its sign
// after rounding, so -0.4 reads "+0". Minified picks its unit before rounding, so 999 999 is
// 999.999 thousands and reads "1000K", not "1M".
TEST(FormatterTest, Numbers) {
    // The stage stays alive through the whole list; the formatter calls run while the pairs are
    // being built, before the first comparison.
    const InterfaceStage stage;
    // An offer worth n times its price is 1 - 1/n off: 3 gives 66.7, shown as -67%, and 8 gives
    // 87.5, shown as -88%. A value of 0 has no such share and reads "-0%". In a guild name a typed
    // "<" comes out as "<lt>", so a player's name cannot open a tag of its own, while the tags
    // around the number stay real.
    ExpectTexts({
        {Amount(1234567.5), "1 234 568"},
        {Amount(-1234), "-1 234"},
        {Amount(999), "999"},
        {AmountCanBuy(5, false), "<color=#FF5151>5</color>"},
        {Coins(1500), "1 500"},
        {Coins(12.5), "13"},
        {Coins(1500, true), InlineSprites::Gold + "1 500"},
        {Gems(80, true), InlineSprites::Gem + "80"},
        {CanBuyWithCurrency(2500, CurrencyType::Coins, true), "<color=#FFFFFF>2 500</color>"},
        {CurrencyMinified(1500, CurrencyType::Gems, Color::White()), " <color=#FFFFFF>1.5K</color>"},
        {CanBuyWithCurrencyMinified(1500, CurrencyType::Gems, false), " <color=#FF5151>1.5K</color>"},
        {Minified(999), "999"},
        {Minified(1500), "1.5K"},
        {Minified(999'999), "1000K"},
        {Minified(1'000'000), "1M"},
        {Minified(1'234'567), "1.23M"},
        {Minified(2'000'000'000), "2B"},
        {Minified(-1500), "-1.5K"},
        {XAmount(3), "x3"},
        {XAmount(1.5f), "x1.5"},
        {XAmount(std::int64_t{40'000'000'000}), "x40 000 000 000"},
        {XAmount(1591), "x1 591"},
        {XoutY(3, 10), "3/10"},
        {XoutY(12'000, 45'000), "12 000/45 000"},
        {PlusAmount(5), "+5"},
        {PlusAmount(2500), "+2 500"},
        // A gain below nothing keeps its own sign alone.
        {PlusAmount(-5), "-5"},
        {PlusPercent(-0.1f), "-10%"},
        {PlusPercent(0), "+0%"},
        {PlusAmount(-0.4), "+0"},
        {Damage(552.4f), "552"},
        {Damage(3700), "3.7K"},
        {Percent(0.125f), "12%"},
        {PlusPercent(0.375f), "+38%"},
        {PlusPercent(0.5f), "+50%"},
        {PercentOff(0.25f), "-25%"},
        {PercentOff(0.333f), "-33.3%"},
        {PercentOff(0.3f), "-30%"},
        {PercentOff(0), "-0%"},
        // A discount below nothing is a price raised.
        {PercentOff(-0.1f), "+10%"},
        {OfferValue(3), "<size=200%>3x</size>\n value"},
        {OfferValuePercentOff(1), "-0%"},
        {OfferValuePercentOff(2), "-50%"},
        {OfferValuePercentOff(3), "-67%"},
        {OfferValuePercentOff(8), "-88%"},
        {OfferValuePercentOff(0), "-0%"},
        {ReviveFree(1, 3), "Revive\n1/3"},
        {RevivePrice(30), "Revive\n" + InlineSprites::Gem + "30"},
        {UpgradeMultiple({}), "Upgrade\n"},
        {UpgradeMultiple({{1500, CurrencyType::Coins, Color::White()}, {3, CurrencyType::HeroOrb, Color::White()}}),
         "Upgrade\n" + InlineSprites::Gold + " <color=#FFFFFF>1.5K</color>  " + InlineSprites::HeroOrbs +
             " <color=#FFFFFF>3</color>"},
        {CurrentCoinBonus(0.05f), "Current bonus: <color=#ffe568>+5%</color>"},
        {CurrentCoinBonus(0), "Current bonus: <color=#ffe568>0%</color>"},
        {NotEnoughCurrency(CurrencyType::Energy), "You can't afford that yet"},
        {GuildName("Owls", 7, GuildStatusType::InviteOnly), "Owls<keep>#7 " + InlineSprites::Mail + "</keep>"},
        {GuildName("Owls", 7, GuildStatusType::ApprovalRequired), "Owls<keep>#7 " + InlineSprites::Lock + "</keep>"},
        {GuildName("Owls", 7, GuildStatusType::Open), "Owls<keep>#7</keep>"},
        {CurrentCoinBonus(-0.03f), "Current bonus: <color=#ffe568>-3%</color>"},
        {GuildName("<size=900>", 7), "<lt>size=900><keep>#7</keep>"},
    });
}

// The direction of rounding depends on what a time means. Time left goes up to the next second, so
// 59.5 reads "1m 0s". Time spent in a level goes down, so 75.6 reads "1:15". MinTime goes to the
// nearest minute, so 90 seconds read "2m" and 29 read "0m". BattlePassTime drops the seconds once
// a minute is reached: 330 seconds are 5.5 minutes and read "in 05m".
TEST(FormatterTest, Times) {
    const InterfaceStage stage;
    // LongTime still shows 24:00:00 for exactly one day and changes to days and hours beyond it:
    // 93 784 seconds are 1 day, 2 hours and a little more. HoursOnlyTime and BattlePassTime never
    // change to days, so 95 400 seconds read "26h 30m". TimeAgo names only the largest whole unit
    // and starts at one second, even for no time at all. PlayingFor counts whole days but at least
    // one, so 2 and 36 hours both read "1 day".
    ExpectTexts({
        {ShortTime(59), "0m 59s"},
        {ShortTime(3600), "1h 0m"},
        {ShortTime(3725), "1h 2m"},
        {ShortTime(3725, true), InlineSprites::Watch + " 1h 2m"},
        {ShortTime(86'400), "1d 0h"},
        {ShortTime(90'000), "1d 1h"},
        {LongTime(0), "00:00:00"},
        {LongTime(3661), "01:01:01"},
        {LongTime(86'399), "23:59:59"},
        {LongTime(86'400), "24:00:00"},
        {LongTime(93'784), "1d 2h"},
        // A countdown reads what is left rounded up to the second: it shows 30 s until 30 s are left, and a whole day
        // just after midnight. Noise below a millisecond does not add a second.
        {LongTime(29.3), "00:00:30"},
        {LongTime(30.0004), "00:00:30"},
        {LongTime(86'399.7), "24:00:00"},
        {ShortTime(59.5), "1m 0s"},
        // Past its end, or with none left, a countdown reads zero, in every form; a part of a second still counts one.
        {ShortTime(-1.5), "0m 0s"},
        {ShortTime(-90'000), "0m 0s"},
        {ShortTime(0), "0m 0s"},
        {ShortTime(0.2), "0m 1s"},
        {LongTime(-1.5), "00:00:00"},
        {LongTime(-90'000), "00:00:00"},
        {LongTime(0.2), "00:00:01"},
        {HoursOnlyTime(-7200), "0m 0s"},
        {BattlePassTime(-1.5), "in 00s"},
        {BattlePassTime(-7200), "in 00s"},
        {LivesTimeLeft(-1.5), "Full"},
        {HoursOnlyTime(3599.2), "1h"},
        {HoursOnlyTime(125), "2m 5s"},
        {HoursOnlyTime(18'060), "5h"},
        {HoursOnlyTime(18'120), "5h 2m"},
        {HoursOnlyTime(95'400), "26h 30m"},
        {MinTime(90), "2m"},
        {MinTime(29), "0m"},
        {LevelTime(75), "1:15"},
        {LevelTime(3599), "59:59"},
        {LevelTime(75.6), "1:15"},
        // A run of an hour or more keeps its hours.
        {LevelTime(3600), "1:00:00"},
        {LevelTime(3725), "1:02:05"},
        // A time that has passed is never below nothing: one read on a clock set back reads zero, as a countdown past
        // its end does.
        {LevelTime(-1), "0:00"},
        {LevelTime(-3700), "0:00"},
        {MinTime(-90), "0m"},
        {Seconds(-1.5), "0s"},
        {Seconds(2.5), "2.5s"},
        // The refill of energy reads as the refill of the pass's points beside it does, in the same units.
        {LivesTimeLeft(0), "Full"},
        {LivesTimeLeft(59.2), "1m 0s"},
        {LivesTimeLeft(719), "11m 59s"},
        {LivesTimeLeft(720), "12m 0s"},
        {BattlePassTime(45), "in 45s"},
        {BattlePassTime(60), "in 01m"},
        {BattlePassTime(330), "in 05m"},
        {BattlePassTime(2310), "in 38m"},
        {BattlePassTime(3900), "in 1h 05m"},
        {BattlePassTime(90'000), "in 25h 00m"},
        {MoreBattlePointsIn(5, 45), "+5" + InlineSprites::BattlePoints + " in 45s"},
        {MoreBattlePointsIn(-5, 45), "-5" + InlineSprites::BattlePoints + " in 45s"},
        {TimeAgo({}), "1s ago"},
        {TimeAgo(TimeSpan::FromSeconds(59)), "59s ago"},
        {TimeAgo(TimeSpan::FromSeconds(60)), "1 min ago"},
        {TimeAgo(TimeSpan::FromSeconds(61)), "1 min ago"},
        {TimeAgo(TimeSpan::FromSeconds(3601)), "1h ago"},
        {TimeAgo(TimeSpan::FromSeconds(90'000)), "1d ago"},
        {TimeAgo(TimeSpan::FromDays(30)), "30d ago"},
        {TimeAgo(TimeSpan::FromDays(31)), "1 mo ago"},
        {TimeAgo(TimeSpan::FromDays(400)), "1y ago"},
        {PlayingFor(TimeSpan::FromHours(2)), "1 day"},
        {PlayingFor(TimeSpan::FromHours(36)), "1 day"},
        {PlayingFor(TimeSpan::FromHours(48)), "2 days"},
        {PlayingFor(TimeSpan::FromHours(72)), "3 days"},
    });
}

TEST(FormatterTest, AMedalNamesItsLeagueAndABrokenOneShowsNothing) {
    // Not const as in the tests above, because the last check takes the errors out of its log.
    InterfaceStage stage;
    // DayX takes the place of the league names, so the number handed to the callback can be read
    // in the result.
    const auto textOf = [](std::string_view json) {
        return AchievementMedalData::Create(json).GetLocalizedAchievement({}, [](int league) { return DayX(league); });
    };
    // Chapter 305 must reach the callback as league 5.
    EXPECT_THAT(textOf(R"({"Mode":"Event","Chapter":305,"Season":"x"})"), testing::HasSubstr(" - Day 5<"));
    EXPECT_EQ(textOf(R"({"Mode":"Other"})"), "");
    EXPECT_EQ(textOf("no JSON"), "");
    // Both broken medals give an empty text, but only one error is logged for the three calls. The
    // exchange leaves the log empty after counting.
    EXPECT_THAT(std::exchange(stage.Log.Errors, {}), testing::SizeIs(1));
}

} // namespace

} // namespace brackwold
