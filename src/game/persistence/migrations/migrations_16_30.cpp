/*
 * Brings savegames from version 15 to 30, one step per version in ascending order. This stretch
 * splits the progress into a normal and a hard mode, gives collection entries counters, and adds
 * the battle pass, login streak, jewels and statistics. Later steps build on earlier ones:
 * Migration24 derives the login streak that Migration25 corrects, and Migration30 rewrites the
 * score tables that Migration21 and Migration22 laid out.
 */
#include "base/time/i_clock.h"
#include "game/persistence/migrations/old_savegame.h"

#include <algorithm>

namespace brackwold {
namespace {

constexpr const char* Earliest = OldSavegame::EarliestTimeUtc;

void Migration16(const OldSavegame& save) {
    save["Analytics"].Add("LoggedStartedUtc", Earliest).Add("LoggedDays", 0);
    save.AnnounceUpdate();
}

void Migration17(const OldSavegame& save) {
    constexpr int AllRewards = 3;
    const DateTimeOffset weekOfRelease(2022, 6, 20);
    const StoredNode weekly = save["Quests"]["Weekly"];
    const bool isFinished = weekly["RewardsClaimed"].Int() == AllRewards;
    // A save without weekly quests, such as one fresh from Migration15, is left alone. Finished
    // quests get the earliest time, open ones the week of the release in local time.
    if (!weekly["Quests"].Elements().empty())
        weekly.Set("CurrentDateUtc", isFinished ? Earliest : save.Clock.AsLocal(weekOfRelease).ToStored());
}

void Migration18(const OldSavegame& save) {
    save.ClearRun();
}

void Migration20(const OldSavegame& save) {
    save.AnnounceUpdate();
    save.AddSection("BattlePass", R"(
        "FreeTierRewards": {}, "PremiumTierRewards": {}, "CompletedRewards": {},
        "InProgressPassStarted": "0001-01-01T00:00:00Z", "IsActivated": false, "AccumulatedBattlePoints": 0)");
    save.AddCurrencies({40, 41});
    save["Iaps"].Remove("LastSessionToShowInterstitialOffer").Add("LastDailyOfferBoughtDate", "0001-01-01T00:00:00");
    save["TimeLimitedEvent"].Add("IsActive", false);
}

void Migration21(const OldSavegame& save) {
    save.AnnounceUpdate();
    save["Progress"].Set("BestScore", Json::object()).Add("BestScoreEvents", Json::object());
    save["Flags"].Add("ChapterOneScoreBiggerThanZero", false);
}

void Migration22(const OldSavegame& save) {
    save.AnnounceUpdate();
    save.ClearRun();
    const StoredNode progress = save["Progress"].Remove("BestWaveProgress");
    // The values are copied under Normal, and Migration30 looks for the scores there. Hard starts
    // from chapter 1 with nothing reached.
    Json normal;
    for (const char* key : {"CurrentChapter", "HighestWave", "OnTimeChapterRewardsCollected", "BestScore"})
        normal[key] = progress[key].Value();
    progress.Add("Normal", normal);
    progress.Add(
        R"("Hard": {"CurrentChapter": 1, "HighestWave": 0, "OnTimeChapterRewardsCollected": {}, "BestScore": {}})");

    const StoredNode collection = save["Collection"];
    // A std::string rather than a const char* is needed here for "Unlocked" + kind to compile.
    for (const std::string kind : {"Enemies", "Bosses", "BreakableItems"}) {
        // Starts as an object so that a kind without entries is stored as an empty object and not
        // as null.
        Json entries = Json::object();
        for (const StoredNode& old : collection["Unlocked" + kind].Members())
            entries[old.Key()] = {{"RewardCollected", old.Bool()}, {"ShowNotification", false}, {"Count", 0}};
        collection.Add(kind, entries).Remove("Unlocked" + kind);
    }
}

void Migration23(const OldSavegame& save) {
    save.AnnounceUpdate();
    save["Flags"].Add("HighestDateLogged", Earliest);
}

void Migration24(const OldSavegame& save) {
    constexpr std::int64_t LongestHeadStart = 100;
    save.AnnounceUpdate();
    save["Flags"].Add("LastServerTimeUtc", Earliest);

    // Each event reward after an event's first counts as a day of the streak.
    std::int64_t days = 0;
    // Rewards of 4, 3 and 1 give 3 + 2 + 0 = 5 days. An event with 0 rewards takes one day off, so
    // the sum can be negative.
    for (const StoredNode& rewards : save["TimeLimitedEvent"]["CollectedRewardsPerEvent"].Members())
        days += std::int64_t{rewards.Int()} - 1;
    days = std::min(days, LongestHeadStart);
    // Today counts as the last day of the streak: 5 days start 4 days ago. Below one day there is
    // no streak, and the start is the minimum time.
    const DateTimeOffset start =
        days < 1 ? DateTimeOffset::MinValue() : save.Clock.LocalNow().AddDays(static_cast<double>(1 - days));
    save.Data().Add("LoginStreak",
                    {{"LoginStreakStartDate", start.ToStored()}, {"LastClaimedDayNumber", days}, {"IsActive", true}});
    save["BattlePass"].Set("FreeTierRewards", Json::object()).Set("PremiumTierRewards", Json::object());
}

void Migration25(const OldSavegame& save) {
    save.AnnounceUpdate();
    save.AddSection("Jewels", R"("Slots": [], "Inventory": [], "GachaSavegames": {})");
    save.AddCurrencies({42});
    // Migration24 can store a negative number of days; it becomes 0 here.
    const StoredNode day = save["LoginStreak"]["LastClaimedDayNumber"];
    day.Assign(std::max(day.Int(), 0));
}

void Migration26(const OldSavegame& save) {
    save.AnnounceUpdate();
    save["BattlePass"].Set("CompletedRewards", Json::object());
}

void Migration27(const OldSavegame& save) {
    save.AnnounceUpdate();
    save["LoginStreak"].Add("HighestClaimedDayNumber", 0);
}

void Migration29(const OldSavegame& save) {
    save["Flags"].Add("JoinCommunityRewardReceived", false);
}

void Migration30(const OldSavegame& save) {
    save.AnnounceUpdate();
    save["Flags"].Add("MigratedSocialStatistics", false);

    // The second item tells whether the score has reached the leaderboard.
    const StoredNode progress = save["Progress"];
    // A score of 120 becomes Item1 120.0 and Item2 false. The old number is read before Assign
    // replaces the node with the pair.
    for (const StoredNode& scores :
         {progress["Normal"]["BestScore"], progress["Hard"]["BestScore"], progress["BestScoreEvents"]}) {
        for (const StoredNode& score : scores.Members())
            score.Assign({{"Item1", score.As<double>()}, {"Item2", false}});
    }
    save.AddSection("Statistics", R"(
        "MatchesLost": 0, "MatchesWon": 0, "MaxLevel": 0, "TotalCoinsLooted": 0, "TotalEnemiesKilled": 0,
        "FavoriteWeapon": [], "FavoriteUtil": [])");
}

} // namespace

std::vector<SavegameMigration> Migrations16To30() {
    // Versions 19 and 28 share OnlyAnnounce; their entries keep the sequence without gaps.
    return {{16, Migration16}, {17, Migration17}, {18, Migration18},  {19, OnlyAnnounce}, {20, Migration20},
            {21, Migration21}, {22, Migration22}, {23, Migration23},  {24, Migration24},  {25, Migration25},
            {26, Migration26}, {27, Migration27}, {28, OnlyAnnounce}, {29, Migration29},  {30, Migration30}};
}

} // namespace brackwold
