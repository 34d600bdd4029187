#include "game/meta/chapters/area_config.h"
#include "game/ui/format/achievement_medal_data.h"
#include "game/ui/format/formatter.h"
#include "tests/game/ui/panel_fixture.h"

namespace brackwold {

namespace {

using namespace Formatter;

void ExpectTexts(const std::vector<std::pair<std::string, std::string>>& cases) {
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(written, expected);
}

TEST(FormatterTest, Numbers) {
    const InterfaceStage stage;
    ExpectTexts({
        {FormattedNumber(1234567.5, true), "1 234 568"},
        {FormattedNumber(-1234), "-1,234"},
        {Coins(1500), "1500"},
        {Coins(1500, true, true), InlineSprites::Gold + "1 500"},
        {CanBuyWithCurrencyMinified(1500, CurrencyType::Gems, false), " <color=#FF5151>1.5K</color>"},
        {XAmount(1.5f), "x1.5"},
        {Percent(0.125f), "12%"},
        {PlusPercent(0.375f), "+38%"},
        {PercentOff(0.333f), "-33.3%"},
        {OfferValuePercentOff(3), "-67%"},
        {OfferValuePercentOff(0), "-0%"},
        {ReviveFree(1, 3), "REVIVE\n1/3"},
        {CurrentCoinBonus(-0.03f), "Current bonus: <color=#ffe568>-3%</color>"},
        {GuildName("<size=900>", 7), "<lt>size=900>#7"},
    });
}

TEST(FormatterTest, Times) {
    const InterfaceStage stage;
    ExpectTexts({
        {ShortTime(59), "0m 59s"},
        {ShortTime(3725, true), InlineSprites::Watch + " 1h 2m"},
        {ShortTime(86'400), "1d 0h"},
        {LongTime(3661), "01:01:01"},
        {LongTime(86'400), "24:00:00"},
        {LongTime(93'784), "1d 2h 3m"},
        {HoursOnlyTime(125), "2m 5s"},
        {HoursOnlyTime(18'060), "5h"},
        {HoursOnlyTime(95'400), "26h 30m"},
        {MinTime(90), "2m"},
        {LevelTime(75), "1:15"},
        {LivesTimeLeft(59.2), "1:00"},
        {BattlePassTime(45), "in 45s"},
        {BattlePassTime(3900), "in 05m"},
        {TimeAgo({}), "1s ago"},
        {TimeAgo(TimeSpan::FromSeconds(60)), "1 min ago"},
        {TimeAgo(TimeSpan::FromDays(30)), "30d ago"},
        {TimeAgo(TimeSpan::FromDays(31)), "1 mo ago"},
        {TimeAgo(TimeSpan::FromDays(400)), "1y ago"},
        {PlayingFor(TimeSpan::FromHours(2)), "1 day"},
    });
}

TEST(FormatterTest, AMedalNamesItsLeagueAndABrokenOneShowsNothing) {
    InterfaceStage stage;
    const auto textOf = [](std::string_view json) {
        return AchievementMedalData::Create(json).GetLocalizedAchievement({}, [](int league) { return DayX(league); });
    };
    EXPECT_THAT(textOf(R"({"Mode":"Event","Chapter":305,"Season":"x"})"), testing::HasSubstr(" - Day 5<"));
    EXPECT_EQ(textOf(R"({"Mode":"Other"})"), "");
    EXPECT_EQ(textOf("no JSON"), "");
    EXPECT_THAT(std::exchange(stage.Log.Errors, {}), testing::SizeIs(1));
}

} // namespace

} // namespace brackwold
