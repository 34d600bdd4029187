/*
 * Checks the rules of the boss event on settings built by hand, with no game launched. The cases
 * follow an event's course: which event a moment belongs to, which scaling and rewards a league or
 * rank takes, and who changes league at the end. Each test builds its own data and shares no state
 * with the others, so they can run in any order.
 */
#include "game/modes/boss_event/boss_event_settings.h"
#include "game/modes/boss_event/i_boss_event_model.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

BossEventSettings Event(std::string id, std::int64_t start, std::int64_t end) {
    BossEventSettings event;
    event.Id = std::move(id);
    event.StartTimeTicks = start;
    event.EndTimeTicks = end;
    return event;
}

// An event's end is exclusive, and its start need not have come. At 5 "gone" has just ended, so
// "early" is found although it starts at 10. At 60 "early" is over and "twin", with the same
// start, takes its place until 70.
TEST(BossEventScheduleTest, TheEventOfATimeIsTheFirstToStartOfThoseNotEnded) {
    BossEventScheduleConfig schedule;
    schedule.Events = {Event("late", 50, 90), Event("early", 10, 60), Event("twin", 10, 70), Event("gone", 0, 5)};
    const struct {
        std::int64_t Now;
        const char* Expected;
    } cases[] = {{0, "gone"}, {5, "early"}, {59, "early"}, {60, "twin"}, {71, "late"}, {90, nullptr}};
    for (const auto& [now, expected] : cases) {
        const BossEventSettings* found = schedule.TryGetEventSettings(now);
        // The pointer is tested before its Id is read, because at 90 the last event has ended and
        // none is found.
        EXPECT_EQ(found ? found->Id : std::string(), expected ? std::string(expected) : std::string()) << "at " << now;
    }
    EXPECT_EQ(schedule.TryGetEventSettings(std::string("twin"))->StartTimeTicks, 10);
    EXPECT_EQ(schedule.TryGetEventSettings(std::string("none")), nullptr);
}

TEST(BossEventScheduleTest, LeaguesAndBarsPastTheListTakeTheNearestEnd) {
    BossEventScheduleConfig schedule;
    schedule.LeagueScalingSettings = {{.DamageFactor = 1}, {.DamageFactor = 2}};
    schedule.HealthBarSettings = {{.RequiredDamage = 10}, {.RequiredDamage = 20}};
    EXPECT_EQ(schedule.GetLeagueScalingSettings(0).DamageFactor, 1);
    EXPECT_EQ(schedule.GetLeagueScalingSettings(7).DamageFactor, 2);
    EXPECT_EQ(schedule.GetHealthBarSettings(5).RequiredDamage, 20);
    // A configured maximum of 0 still leaves one league.
    EXPECT_EQ(BossEventScheduleConfig{.MaxLeagueValue = 0}.MaxLeague(), 1);

    std::string message;
    // Three leagues against two scaling entries, and no default rewards set, make both checks fail
    // at once.
    schedule.MaxLeagueValue = 3;
    EXPECT_FALSE(schedule.ValidateLeagues(message));
    // Every shortcoming is named, the last check's too.
    EXPECT_EQ(message, "Default rewards are not set correctly. League scaling is not set correctly. ");
}

// Tiers may overlap, and their order in the list decides. The second covers ranks 2 to 4 and the
// third 3 to 7, so rank 3 is paid 50 by the second, and rank 8 lies past them all.
TEST(BossEventRewardsTest, ARankEarnsTheFirstTierThatHoldsIt) {
    BossEventPerLeagueRewardsData league{
        .Tiers = {{.StartPlace = 1, .Count = 1, .Rewards = {{.Id = 29, .Amount = 100}}},
                  {.StartPlace = 2, .Count = 3, .Rewards = {{.Id = 29, .Amount = 50}}},
                  {.StartPlace = 3, .Count = 5, .Rewards = {{.Id = 0, .Amount = 1}}}}};
    EXPECT_EQ(league.GetUnscaledRewardsForRank(1).front().Amount, 100);
    EXPECT_EQ(league.GetUnscaledRewardsForRank(3).front().Amount, 50);
    EXPECT_EQ(league.GetUnscaledRewardsForRank(7).front().Id, 0);
    EXPECT_TRUE(league.GetUnscaledRewardsForRank(8).empty());
    EXPECT_TRUE(league.GetUnscaledRewardsForRank(0).empty());
    const BossEventRewardsData table{.RewardsPerLeague = {league, {}}};
    // Comparing addresses proves that the table's own entry is returned, not a copy; league 9
    // falls back to the last one.
    EXPECT_EQ(&table.GetRewardsForLeague(0), &table.RewardsPerLeague[0]);
    EXPECT_EQ(&table.GetRewardsForLeague(9), &table.RewardsPerLeague[1]);
}

TEST(BossLeagueTransitionTest, PlacesPromoteAndDemoteOnlyInAGroupLargeEnough) {
    const auto result = [](int league, int participants, int promoted, int demoted) {
        return BossLeagueTransitionResult{.NumberOfParticipants = participants,
                                          .TransitionEnabled = participants >= 10,
                                          .PromotionCount = promoted,
                                          .DemotionCount = demoted,
                                          .League = league,
                                          .MaxLeague = 4,
                                          .MinParticipantsForPromotion = 10};
    };
    // Both limits are inclusive: with 30 players and 6 places each way, ranks 1 to 6 rise and 25
    // to 30 fall. League 1 has nothing below it and league 4 is the maximum, so even the last or
    // first place stays. Nine players are one too few, whatever the counts say.
    const struct {
        BossLeagueTransitionResult Transition;
        int Rank;
        bool Promoted, Demoted;
    } cases[] = {
        {result(2, 30, 6, 6), 6, true, false},
        {result(2, 30, 6, 6), 7, false, false},
        {result(2, 30, 6, 6), 25, false, true},
        {result(1, 30, 6, 6), 30, false, false},
        {result(4, 30, 6, 6), 1, false, false},
        {result(2, 9, 1, 1), 1, false, false},
        // A player missing from the board has no place, and keeps his league.
        {result(2, 30, 6, 6), 0, false, false},
    };
    for (const auto& [transition, rank, promoted, demoted] : cases) {
        EXPECT_EQ(transition.GetShouldPromote(rank), promoted) << "league " << transition.League << " rank " << rank;
        EXPECT_EQ(transition.GetShouldDemote(rank), demoted) << "league " << transition.League << " rank " << rank;
    }
}

} // namespace
} // namespace brackwold
