/*
 * Checks the rules behind guild missions without starting a game: tiers and their track, the
 * choice of a league and a mission, the naming of recurring weeks, the order of members and the
 * choice of a layout. Small builders make settings from tier points and from days of January, so
 * no test reads the clock. The cases sit on the edges of the rules, where a changed comparison
 * shows first.
 */
#include "game/online/guilds/guild_mission_settings.h"
#include "game/online/guilds/missions/guild_mission_info_panel.h"
#include "game/online/guilds/missions/guild_missions_panel_presenter.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

// Keeps the order given, so callers pass points in rising order. The second value is a tenth by
// integer division: 300 gives 30, and 1 gives 0.
GuildMissionLeagueSettings Tiers(std::vector<int> points) {
    GuildMissionLeagueSettings league;
    for (const int required : points)
        league.RewardsTier.push_back({required, required / 10});
    return league;
}

// Days count from zero at the first of January, so Mission("a", 0, 7) ends as the eighth begins,
// the same moment as January(7).
GuildMissionSettings Mission(std::string id, int startDay, int endDay) {
    const std::int64_t day = TimeSpan::FromDays(1).Ticks();
    const std::int64_t january = DateTimeOffset::TryParse("2026-01-01T00:00:00Z")->UtcTicks();
    return {.Id = std::move(id), .StartTimeTicks = january + startDay * day, .EndTimeTicks = january + endDay * day};
}

DateTimeOffset January(int day) {
    return DateTimeOffset::TryParse("2026-01-01T00:00:00Z")->AddDays(day);
}

TEST(GuildMissionRules, TheTierReachedIsTheHighestOneAndTheTrackFillsBetweenTiers) {
    const GuildMissionLeagueSettings league = Tiers({100, 300, 600});
    struct Case {
        int Points;
        int Tier;
        float Fill;
    };
    // Three tiers make two equal halves of the track. 200 points lie halfway from 100 to 300, so
    // half of the first half is 0.25. Below the first tier the same slope runs on under zero: 0
    // points give (0 - 100) / 200 * 0.5 = -0.25.
    for (const Case& c : {Case{0, 100, -0.25f}, Case{50, 100, -0.125f}, Case{200, 100, 0.25f}, Case{299, 100, 0.4975f},
                          Case{300, 300, 0.5f}, Case{600, 600, 1}, Case{10'000, 600, 1}}) {
        EXPECT_EQ(league.GetTierSettingsForPoints(c.Points).RequiredPoints, c.Tier) << c.Points;
        EXPECT_FLOAT_EQ(GuildMissionsPanelPresenter::Fill(league, c.Points), c.Fill) << c.Points;
    }
    EXPECT_FLOAT_EQ(GuildMissionsPanelPresenter::Fill(Tiers({500}), 20), 1) << "a single tier is always full";
}

TEST(GuildMissionRules, LeaguesAreClampedAndMissionsChosenByTheirEndThenTheirStart) {
    GuildMissionScheduleConfig schedule;
    schedule.LeagueSettings = {Tiers({1}), Tiers({2}), Tiers({3})};
    // Leagues count from one: 0 and -4 both land on the first, 40 on the last.
    EXPECT_EQ(schedule.GetLeagueSettings(0).RewardsTier[0].RequiredPoints, 1);
    EXPECT_EQ(schedule.GetLeagueSettings(-4).RewardsTier[0].RequiredPoints, 1);
    EXPECT_EQ(schedule.GetLeagueSettings(3).RewardsTier[0].RequiredPoints, 3);
    EXPECT_EQ(schedule.GetLeagueSettings(40).RewardsTier[0].RequiredPoints, 3);

    schedule.Events = {Mission("a", 0, 7), Mission("b", 7, 14), Mission("c", 7, 20)};
    // On day 9 mission a is over, while b and c both started on day 7, so the list decides. On day
    // 30 every end has passed and nothing is returned.
    EXPECT_EQ(schedule.TryGetEventSettings(January(9))->Id, "b") << "equal starts keep the list's order";
    EXPECT_EQ(schedule.TryGetEventSettings(January(7))->Id, "b") << "a mission that ends now is over";
    EXPECT_EQ(schedule.TryGetEventSettings(January(3))->Id, "a");
    EXPECT_EQ(schedule.TryGetEventSettings(January(-10))->Id, "a") << "one that has not started is shown too";
    EXPECT_FALSE(schedule.TryGetEventSettings(January(30)));
    // A search by id takes no time, so it finds a mission whatever the day.
    EXPECT_EQ(schedule.TryGetEventSettings(std::string("a"))->EndTimeTicks, Mission("a", 0, 7).EndTimeTicks);
    EXPECT_FALSE(schedule.TryGetEventSettings(std::string("d")));
}

TEST(GuildMissionRules, AnEndlessScheduleNamesEachWeekAndFindsItAgainByItsId) {
    GuildMissionScheduleConfig schedule;
    // 168 hours are seven days. Day 9 is one whole period and two days after the origin, so the id
    // is 1 + 1 = 2, the theme is the second, and the week runs from day 7 to day 14.
    schedule.Recurrence = RecurringSchedule{.Origin = January(0), .PeriodHours = 168, .GapHours = 0, .FirstId = 1};
    schedule.Themes = {{AreaType::Forest, {}}, {AreaType::Ice, {}}};
    const auto second = schedule.TryGetEventSettings(January(9));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Id, "guild-mission-2");
    EXPECT_EQ(second->AreaType, AreaType::Ice);
    EXPECT_EQ(second->StartTime(), January(7));
    EXPECT_EQ(schedule.TryGetEventSettings(std::string("guild-mission-2"))->EndTime(), January(14));
    for (const char* stranger : {"guild-mission-0", "guild-mission-", "guild-mission-x1", "boss-2", ""})
        EXPECT_FALSE(schedule.TryGetEventSettings(std::string(stranger))) << stranger;
}

TEST(GuildMissionRules, MembersRankByPointsThenRankThenTheirLastVisit) {
    GuildInfo guild;
    const auto member = [](GuildRoleType role, std::int64_t lastOnline) {
        GuildMemberInfo info;
        info.GuildRole = role;
        info.LastOnline = lastOnline;
        return info;
    };
    guild.Members.SetValue("idle", member(GuildRoleType::Leader, 9));
    guild.Members.SetValue("officer", member(GuildRoleType::Officer, 1));
    guild.Members.SetValue("member", member(GuildRoleType::Member, 5));
    guild.Members.SetValue("recent", member(GuildRoleType::Member, 8));
    guild.Members.SetValue("top", member(GuildRoleType::Member, 0));
    GuildEventProgressData progress;
    // Points are the sum of a member's entries and tickets their number: 120 + 80 gives 200/2.
    // Among the three with 50 the officer leads despite the oldest visit, then the later visit
    // wins, 8 before 5. The leader without points comes last.
    progress.MemberContributions.SetValue("top", {{"0", 120}, {"1", 80}});
    progress.MemberContributions.SetValue("officer", {{"0", 50}});
    progress.MemberContributions.SetValue("member", {{"0", 50}});
    progress.MemberContributions.SetValue("recent", {{"0", 50}});
    std::vector<std::string> order;
    for (const auto& row : GuildMissionsInfoPanelPresenter::Rank(guild, &progress))
        order.push_back(row.UserId + ":" + std::to_string(row.Points) + "/" + std::to_string(row.Tickets));
    EXPECT_EQ(order, std::vector<std::string>({"top:200/2", "officer:50/1", "recent:50/1", "member:50/1", "idle:0/0"}));
    EXPECT_EQ(GuildMissionsInfoPanelPresenter::Rank(guild, nullptr).back().Points, 0);
}

TEST(GuildMissionRules, OneOfThreeLayoutsFitsTheScreensShape) {
    // Both limits belong to the layout beside them: exactly 0.52 gives the first, exactly 0.416
    // the third, and 0.45 between them the second.
    for (const auto& [ratio, layout] :
         std::vector<std::pair<float, int>>{{0.40f, 3}, {0.416f, 3}, {0.45f, 2}, {0.52f, 1}, {0.60f, 1}})
        EXPECT_EQ(GuildMissionsPanelView::LayoutForAspectRatio(ratio, 0.52f, 0.416f), layout) << ratio;
}

} // namespace
} // namespace brackwold
