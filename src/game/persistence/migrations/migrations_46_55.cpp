/*
 * Brings savegames from version 45 to 55, one step per version in ascending order. Weapons and
 * tomes get entries of their own in place of lists of ids, equipment levels pass to the types,
 * times become day numbers, and three currencies are turned into another. Migration48 leaves its
 * main work to ReworkEquipmentLevels, and step 54 is RepairJewelOffer. The order matters, as the
 * weapon entries built by Migration46 are extended by Migration50 and Migration52.
 */
#include "base/time/i_clock.h"
#include "game/persistence/migrations/old_savegame.h"

#include <algorithm>

namespace brackwold {
namespace {

Json WeaponEntry(int id, bool isCollected) {
    return {{"Id", id},         {"Unlocked", true},        {"CollectedReward", isCollected}, {"TotalKills", 0},
            {"TimesPicked", 1}, {"MaxDamagePerSecond", 0}, {"MaxTotalDamagePerRun", 0}};
}

void MigrateWeapons(const StoredNode& collection) {
    // A copy of the ids, from which those already handled are struck. Collected 3 and 5 with
    // discovered 5 and 8 give 3 and 5 as collected and 8 as not, with no second entry for 5.
    auto discovered = collection["DiscoveredEvolutions"].As<std::vector<int>>();
    Json weapons = Json::array();
    for (const StoredNode& id : collection["CollectedWeaponRewards"].Elements()) {
        weapons.push_back(WeaponEntry(id.Int(), true));
        if (const auto same = std::ranges::find(discovered, id.Int()); same != discovered.end())
            discovered.erase(same);
    }
    for (const int id : discovered)
        weapons.push_back(WeaponEntry(id, false));
    // The old lists go only after the new entries are complete, as the loop above reads one of
    // them.
    collection.Remove("CollectedWeaponRewards").Remove("DiscoveredEvolutions").Add("Weapons", weapons);
}

void MigrateTomes(const StoredNode& collection) {
    Json tomes = Json::array();
    for (const StoredNode& id : collection["CollectedUtilityRewards"].Elements())
        tomes.push_back({{"Id", id.Int()}, {"Unlocked", true}, {"CollectedReward", true}});
    collection.Remove("CollectedUtilityRewards").Add("Tomes", tomes);
}

void Migration46(const OldSavegame& save) {
    save["Progress"].Set("RunInProgress", false);
    save["Iaps"].Remove("LastDailyOfferBoughtDate");
    // Copied into the three shelves, which thus start with the same reset time.
    const Json shelf = {{"MerchantOffersBought", Json::array()},
                        {"LastResetTime", save.Clock.UtcNow().ToStored()},
                        {"AdWatched", false}};
    save.Data().Put("Merchant", {{"MerchantSavegames", {{"Daily", shelf}, {"Weekly", shelf}, {"Monthly", shelf}}},
                                 {"MerchantLoyaltyLevel", 0},
                                 {"MerchantLoyaltyLevelCollected", Json::array()}});
    MigrateWeapons(save["Collection"]);
    MigrateTomes(save["Collection"]);
}

void Migration47(const OldSavegame& save) {
    save.AddCurrencies({46, 47, 48, 49, 1000, 1001, 1002, 1003, 1004, 1005});
    save.AddSection("Adventure", R"(
        "AdventureId": -1, "AmountOfTicketsPurchasedWithGems": 0, "HasSeenAdventureInfo": false, "Progress": [0],
        "CollectedLoot": {}, "ItemPurchasedInCurrentRow": [], "PurchasedTraderReward": [],
        "PurchasedLatePassRewards": [], "BoughtModifiers": [], "IsCompleted": false, "IsHeroSaved": false,
        "CurrentGate": {
            "TileId": {}, "AmountOfAdsWatched": 0, "TotalAmountOfAdsWatched": 0,
            "UnlockStartTime": "0001-01-01T00:00:00+00:00", "AdWatchedCooldownStartTime": "0001-01-01T00:00:00+00:00",
            "UnlockingActive": false, "IsUnlocked": false
        })");
    save.AddSection("LocalInbox", R"("Messages": [])");
    save["Statistics"].Put("AdventureStatistics", Json::object());
}

void Migration48(const OldSavegame& save) {
    save["Progress"].Set("RunInProgress", false);
    // Writes EquipmentLevel, which Migration49 reads.
    ReworkEquipmentLevels(save);
    // The pass is identified by its month in local time, so a start close to the turn of a month
    // may fall into the neighbouring one.
    const DateTimeOffset started = save.Clock.ToLocal(save["BattlePass"]["InProgressPassStarted"].Time());
    save["BattlePass"].Put("BattlePassId", {{"_year", started.Year()}, {"_month", started.Month()}});
}

void Migration49(const OldSavegame& save) {
    for (const StoredNode& level : save["Equipment"]["EquipmentLevel"].Members())
        level.Assign(std::max(level.Int(), 1));
}

void Migration50(const OldSavegame& save) {
    for (const StoredNode& weapon : save["Collection"]["Weapons"].Elements())
        weapon.Add("WeaponsmithLevels", Json::array());
}

void Migration51(const OldSavegame& save) {
    const DateTimeOffset pirateAdventureStart(2023, 4, 7, 5);
    const StoredNode adventure = save["Adventure"];
    // Compared as a Json value because the id may also be the number -1 from Migration47, which is
    // simply unequal to a text.
    const bool hasBegun = adventure["HasSeenAdventureInfo"].Bool() && adventure["AdventureId"].Value() == "pirate";
    // The list from Migration47 starts with one entry, so an untouched adventure is at stage 1.
    adventure.Put("Stage", adventure["Progress"].Elements().size());
    adventure.Put("StartedDate", (hasBegun ? pirateAdventureStart : DateTimeOffset::MinValue()).ToStored());

    const StoredNode streakStart = save["LoginStreak"]["LoginStreakStartDate"];
    // The node changes from a time to a day number, so nothing after this step may read it as a
    // time.
    streakStart.Assign(streakStart.Time().DayNumber());
    for (const char* period : {"Daily", "Weekly"}) {
        const StoredNode quests = save["Quests"][period];
        quests.Put("StartDate", quests["CurrentDateUtc"].Time().DayNumber()).Drop("CurrentDateUtc");
    }
}

void Migration52(const OldSavegame& save) {
    constexpr int JokerCard = 50;
    constexpr int JokersPerMaterial = 40;
    save.AddSection("Arena", R"("ArenaId": "", "Progress": 0, "PurchasedIapIdToAmount": {})");
    save["Statistics"].Put("HighestArenaStage", 0);
    for (const StoredNode& weapon : save["Collection"]["Weapons"].Elements())
        weapon.Add("CardsAmount", 0);

    save.AddCurrencies({JokerCard});
    std::int64_t materials = 0;
    // Amounts of 3, 0 and 2 make 5 materials and 5 * 40 = 200 joker cards. The old currencies are
    // removed even when they are all 0, but then no message is posted.
    for (const char* material : {"46", "47", "48"}) {
        materials += save.Wallet()[material].Int();
        save.Wallet().Remove(material);
    }
    if (materials > 0) {
        save.Post({"inbox_message_currency_adv_conversion_headline", "inbox_message_currency_adv_conversion_content",
                   "inbox_message_currency_adv_conversion_body"},
                  {{ItemOfCurrency(JokerCard), materials * JokersPerMaterial}});
    }
    save["Flags"].Put("EventHubLastNotificationShown", Json::object());
}

void Migration53(const OldSavegame& save) {
    save["Guild"]["LastEvent"].Put(R"("CollectedRewards": [], "LastLeagueAndPoints": {"Item1": 0, "Item2": 0})");
}

void Migration55(const OldSavegame& save) {
    const StoredNode event = save["Guild"]["LastEvent"];
    // The id is carried over only with at least one completed run.
    save["Guild"].Put("LastParticipatedEventId", event["RunsCompleted"].Int() < 1 ? "" : event["GuildEventId"].Text());
}

} // namespace

std::vector<SavegameMigration> Migrations46To55() {
    return {{46, Migration46}, {47, Migration47}, {48, Migration48}, {49, Migration49},      {50, Migration50},
            {51, Migration51}, {52, Migration52}, {53, Migration53}, {54, RepairJewelOffer}, {55, Migration55}};
}

} // namespace brackwold
