/*
 * Carries a savegame document through versions 56 to 70 by editing its JSON in place. The table at
 * the end pairs versions with functions, and SavegameMigrator runs them in that order. Later steps
 * rely on what earlier ones left: 59 reads the talent level that 58 renamed, and 66 renames the
 * sections that 56 and 61 added. Random values come from the save's Dice, except for the chest
 * generators, which are seeded from the savegame's id.
 */
#include "base/random/random.h"
#include "base/random/state_random.h"
#include "game/persistence/migrations/old_savegame.h"

#include <algorithm>
#include <array>
#include <limits>

namespace brackwold {
namespace {

void Migration56(const OldSavegame& save) {
    save.AddSection("WeaponSmithSavegame",
                    R"("OffersBoughtByDate": {}, "CurrentCardIsJoker": false, "CurrentWeaponId": 0)");
    save["Arena"].Add(R"("CollectedCurrentWeaponTokens": 0, "LastFeaturedWeapon": 20)");
}

void Migration57(const OldSavegame& save) {
    save["Analytics"].Add("EventsAlreadySentOnce", Json::array());
    // Clears just the flag; RunSavegame, which ClearRun also sets to null, keeps its value.
    save["Progress"].Set("RunInProgress", false);
}

void Migration58(const OldSavegame& save) {
    save["Talents"].Put(R"("Talents": {}, "Seed": 0)").Rename("Level", "LegacyLevel").Put("FreeReset", true);
}

void Migration59(const OldSavegame& save) {
    const StoredNode talents = save["Talents"];
    // A legacy level of -1 is worked out anew from the levels stored per talent: talents at 3 and
    // 2 give 5. With another level the step changes nothing. The sum has to be taken before Put
    // empties Talents.
    if (talents["LegacyLevel"].Int() != -1)
        return;
    std::int64_t levels = 0;
    for (const StoredNode& level : talents["Talents"].Members())
        levels += level.Int();
    talents.Put(R"("Talents": {}, "Seed": 0)").Put("LegacyLevel", levels).Put("FreeReset", true);
}

void Migration60(const OldSavegame& save) {
    // Overwrites the FreeReset of true that 58 and 59 leave behind.
    save["Talents"].Put(R"("ResetAvailable": false, "LegacyReset": true, "FreeReset": false)");
}

void Migration61(const OldSavegame& save) {
    save.AddSection("LuckyDrawSavegame", R"("LuckyDraws": {}, "Seed": 0, "HasCollectedLuckyDrawHero": {})");
    save["LuckyDrawSavegame"].Set("Seed", save.Dice.Next(0, std::numeric_limits<int>::max()));
    if (const auto adventures = save["Statistics"].Find("AdventureStatistics"))
        adventures->Drop("");

    // Rename gives back the Guild node, not the renamed member, so the edits below start from
    // Guild. CollectedRewards is copied up before it is removed from the event, and CurrentEvent
    // is looked up again after the Add, which ends the nodes below Guild.
    const StoredNode guild = save["Guild"].Rename("LastEvent", "CurrentEvent");
    guild.Add("CollectedRewards", guild["CurrentEvent"]["CollectedRewards"].Value());
    guild["CurrentEvent"].Remove("CollectedRewards");
    guild.Add(R"("PreviousParticipatedEvent": {
        "GuildEventId": "", "WelcomeMessageShown": false, "RunsCompleted": 0, "TicketsBoughtWithGems": 0, "Scores": {},
        "LastLeagueAndPoints": {"Item1": 0, "Item2": 0}
    })");
    guild.Remove("LastParticipatedEventId");
}

void Migration62(const OldSavegame& save) {
    constexpr int NoPass = 0;
    constexpr int GoldPass = 1;
    save["LuckyDrawSavegame"].Add("HasSeenLuckyDrawPanel", Json::object());
    const auto pass = save["Adventure"].Find("AdventurePassActive");
    // A missing or null AdventurePassActive gives NoPass, just as false does. The flag is read
    // before Put changes Adventure, because adding a member there ends the node held in pass.
    save["Adventure"].Put("AdventurePassState", pass && pass->Bool() ? GoldPass : NoPass).Drop("AdventurePassActive");
}

void Migration63(const OldSavegame& save) {
    const StoredNode flags = save["Flags"];
    flags.Put("LastServerTimeToLocalDate", flags["LastServerTimeUtc"].Time().DayNumber()).Drop("LastServerTimeUtc");

    const StoredNode shelves = save["Merchant"]["MerchantSavegames"];
    // Shelves end up keyed by position: Daily becomes 0, Weekly 1 and Monthly 2, so the order of
    // these names decides the stored keys. Each shelf is edited before its rename, which changes
    // the parent and ends the shelf's node.
    for (int number = 0; const char* name : {"Daily", "Weekly", "Monthly"}) {
        const StoredNode shelf = shelves[name];
        shelf.Put("LastResetDate", shelf["LastResetTime"].Time().DayNumber()).Drop("LastResetTime");
        shelves.Rename(name, std::to_string(number++));
    }
}

void Migration64(const OldSavegame& save) {
    save["Iaps"].Put("OfferRoadHasSeenPanel", Json::object());
    save["LuckyDrawSavegame"].Put(R"("HasSentInboxMessage": {}, "HasSeenLuckyDrawPanelLate": {})");
}

/// The boss league, counted from 1, when so many dungeon leagues make one.
int BossLeague(const OldSavegame& save, int dungeonLeaguesEach) {
    // Leagues below 1 count as 1. With 5 dungeon leagues to a boss league, league 5 gives 4 / 5 +
    // 1 = 1 and league 6 gives 5 / 5 + 1 = 2.
    return (std::max(save["TimeLimitedEvent"]["CurrentLeague"].Int(), 1) - 1) / dungeonLeaguesEach + 1;
}

// Replaces the whole BossEvent section, so scores and counts start again from 0 when 66 calls this
// after 65. The closing Add can demand new members because Put has just written the section
// without them.
void PutBossEvent(const OldSavegame& save, int league, bool hasBestHero) {
    Json event = ObjectOf(R"(
        "Id": "", "GroupId": "", "LeagueOnStart": 1, "RewardsPanelShown": false, "BestScore": 0, "BestScoreRunId": 0,
        "BestScoreHeroId": 8, "HighestBossLevel": 0, "ScoreSynced": true, "RunsCompleted": 0)");
    if (!hasBestHero)
        event.erase("BestScoreHeroId");
    save.Data().Put("BossEvent",
                    {{"Current", event}, {"Previous", event}, {"CurrentLeague", league}, {"HighestLeague", league}});
    save["BossEvent"].Add(R"(
        "HighestBossLevel": 0, "HighestScore": 0, "TicketsBoughtWithGems": 0, "Rank1ReachedCount": 0,
        "Rank2ReachedCount": 0, "Rank3ReachedCount": 0, "HasSentInboxMessage": {}, "OfferPurchased": {})");
}

void Migration65(const OldSavegame& save) {
    constexpr int DungeonLeaguesEach = 5;
    constexpr int TopLeague = 4;
    const int league = BossLeague(save, DungeonLeaguesEach);
    // A result above the top goes back to 1: dungeon league 21 gives 20 / 5 + 1 = 5, stored as 1.
    PutBossEvent(save, league <= TopLeague ? league : 1, false);
    save.AddCurrencies({60});
}

// Looks up LuckyDraw by its new name, so the section must be renamed first. A Seed must exist
// wherever one is replaced, or Remove throws.
void ReplaceSeedsByGenerators(const OldSavegame& save) {
    const std::string id = save.Document["Id"].Text();
    for (const StoredNode& chests : {save["Jewels"]["GachaSavegames"], save["Equipment"]["EquipmentChests"]}) {
        // A chest's generator is seeded from the savegame's id and the chest's key, without a draw
        // from Dice. A key that is not an integer throws.
        for (const StoredNode& chest : chests.Members())
            chest.Remove("Seed").Add("Random", Random(GetRunSeed(id, chest.KeyAsInt())).ToStored());
    }
    for (const char* section : {"LuckyDraw", "Talents"})
        save[section].Remove("Seed").Add("Random", save.NewGenerator());
}

void Migration66(const OldSavegame& save) {
    constexpr int DungeonLeaguesEach = 4;
    constexpr int TopLeague = 5;
    save.Data().Rename("LuckyDrawSavegame", "LuckyDraw").Rename("WeaponSmithSavegame", "WeaponSmith");
    save.AddSection("GrowthFund", R"("IsGrowthFundPurchased": false, "GrowthFundChapterRewardsClaimed": [])");
    save["Iaps"].Add(R"("VisitedTimeLimitedOfferBubbleNotifications": [], "VisitedOfferRoadBubbleNotifications": [])");
    save["LuckyDraw"].Add("VisitedBubbleNotifications", Json::array());
    ReplaceSeedsByGenerators(save);
    // Here a result above the top is capped instead: dungeon league 21 gives 20 / 4 + 1 = 6,
    // stored as 5.
    PutBossEvent(save, std::min(BossLeague(save, DungeonLeaguesEach), TopLeague), true);
}

void Migration67(const OldSavegame& save) {
    save["LoginStreak"].Put(R"("DaysPurchasedTotal": 0, "DaysPurchasedToday": 0, "LoginStreakLastPurchasedDate": 0)");
}

void Migration68(const OldSavegame& save) {
    save["BossEvent"].Remove("OfferPurchased");
    for (const char* event : {"Current", "Previous"})
        save["BossEvent"][event].Put("PurchasedOfferIds", Json::array());
}

void Migration69(const OldSavegame& save) {
    constexpr std::array FeatureUnlockChapters = {1, 2, 3, 4, 5, 7, 11, 17, 21, 31};
    save["Flags"].Put("EventHubLastNotificationShown",
                      ObjectOf(R"("0": 0, "1": 0, "2": 0, "3": 0, "4": 0, "5": 0, "6": 0, "7": 0, "-1": 0)"));
    const int chapter = save["Progress"]["Normal"]["CurrentChapter"].Int();
    // The list holds the unlock chapters up to and including the current one: chapter 7 gives 1,
    // 2, 3, 4, 5 and 7, and chapter 0 gives an empty list. The search needs the array in ascending
    // order.
    const std::vector seen(FeatureUnlockChapters.begin(), std::ranges::upper_bound(FeatureUnlockChapters, chapter));
    save["Progress"].Put("FeatureUnlockedPopUpsSeen", seen);
    save["Adventure"].Put("IsHeroReached", save["Adventure"]["IsHeroSaved"].Bool());
}

void Migration70(const OldSavegame& save) {
    save["LocalInbox"].Put(R"("HasSentEventEndInboxMessage": {}, "HasSentEventStartInboxMessage": {})");
    // What was recorded as sent is not carried over to the new inbox members, which start empty.
    save["BossEvent"].Drop("HasSentInboxMessage");
}

} // namespace

// Keep the versions ascending: GetMigrations joins the groups without sorting them, and the
// migrator runs steps in list order.
std::vector<SavegameMigration> Migrations56To70() {
    return {{56, Migration56}, {57, Migration57}, {58, Migration58}, {59, Migration59}, {60, Migration60},
            {61, Migration61}, {62, Migration62}, {63, Migration63}, {64, Migration64}, {65, Migration65},
            {66, Migration66}, {67, Migration67}, {68, Migration68}, {69, Migration69}, {70, Migration70}};
}

} // namespace brackwold
