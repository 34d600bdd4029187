/*
 * Brings early savegames up to version 15, one function per version. Each function expects the
 * shape that the one before it left behind and edits the save in place, so they must run in
 * ascending order. Fields are often added in one step and reshaped in a later one: Migration3 adds
 * a flag that Migration4 drops, and the event id stored by Migration10 is renamed by Migration13.
 * Migrations2To15 hands the functions out with their version numbers.
 */
#include "base/text/strings.h"
#include "game/persistence/migrations/old_savegame.h"

#include <algorithm>

namespace brackwold {
namespace {

constexpr const char* Coins = "0";
constexpr const char* Gems = "1";

Json NoQuests() {
    return {{"CurrentDateUtc", OldSavegame::EarliestTimeUtc}, {"Quests", Json::array()}, {"RewardsClaimed", 0}};
}

// The run counts only if it is marked as in progress and its data is an object; a stored null
// fails the last test. Has is asked before the value is read.
bool HasStoredRun(const StoredNode& progress) {
    return progress["RunInProgress"].Bool() && progress.Has("RunSavegame") &&
           progress["RunSavegame"].Value().is_object();
}

void Migration2(const OldSavegame& save) {
    save.AddCurrencies({1, 2, 3, 4});
    save.Data().Add("Quests", {{"Daily", NoQuests()}});
    save["Talents"].Remove("Talents");
}

void Migration3(const OldSavegame& save) {
    save.AddSection("Equipment", R"("EquippedItems": {}, "Inventory": [], "EquipmentChests": {})");
    save["Flags"].Add("EquipmentsViewedOnce", false);
    save.AddCurrencies({5, 6, 7, 8, 9, 10});
    // Currency 11 starts at 1, so these two are given with their amounts.
    save.Wallet().Add(R"("11": 1, "12": 0)");
    save["Progress"].Set("RunInProgress", false);
}

void Migration4(const OldSavegame& save) {
    // Migration3 has just set RunInProgress to false in saves that came through it, so only a save
    // already at version 3 can bring a run here.
    if (HasStoredRun(save["Progress"])) {
        const StoredNode run = save["Progress"]["RunSavegame"];
        if (run.Has("RevivesCount"))
            run.Rename("RevivesCount", "RevivedCount");
        else
            run.Add("RevivedCount", 0);
        run.Add("FreeRevivesUsed", 0);
    } else {
        save.ClearRun();
    }

    const StoredNode flags = save["Flags"].Drop("EquipmentsViewedOnce");
    if (!flags.Has("EquipmentsBoughtOnce"))
        flags.Add("EquipmentsBoughtOnce", false);
    if (!flags.Has("AdsWatchedForTriggerNoAds"))
        flags.Add("AdsWatchedForTriggerNoAds", 0);
}

void Migration5(const OldSavegame& save) {
    constexpr int LastChapter = 11;
    const StoredNode progress = save["Progress"].Add(R"("OnTimeChapterRewardsCollected": {}, "BestScore": {})");
    const StoredNode energy = save["Energy"];
    // The amount has to be copied to currency 13 before the old field is dropped. Without a stored
    // amount the currency starts at 0.
    save.Wallet().Add("13", energy.Has("CurrentAmount") ? energy["CurrentAmount"].Value() : Json(0));
    energy.Drop("CurrentAmount");
    save.ClearRun();
    progress.Set("CurrentChapter", std::min(progress["CurrentChapter"].Int(), LastChapter));
    save["Flags"].Add("UpdateNotification", true);
}

void Migration6(const OldSavegame& save) {
    constexpr int AssumedEurosSpent = 21;
    save.Document["Metadata"].Add("AppStartCount", save["Analytics"]["LastSessionNumber"].Int());
    const bool hasPaid = std::ranges::any_of(save["Iaps"]["PurchasedIapIdToAmount"].Members(),
                                             [](const StoredNode& count) { return count.Int() > 0; });
    // The stored counts tell no sum, so any purchase at all is valued at 21 euros.
    save["Iaps"].Add("EurValueSpent", hasPaid ? AssumedEurosSpent : 0);
}

void Migration7(const OldSavegame& save) {
    save["Currencies"].Add(R"("RefillStartTimes": {})");
    save.AddCurrencies({20, 21});
    save.AddSection("TimeLimitedEvent", R"(
        "CollectedRewardsPerEvent": {}, "CurrentEventId": 0, "EventEndDateUtc": "0001-01-01T00:00:00Z",
        "EventStartDateUtc": "0001-01-01T00:00:00Z", "PurchasedIapIdToAmount": {})");
    save["Progress"].Remove("SelectedChapter");
    save.ClearRun();
}

void Migration8(const OldSavegame& save) {
    constexpr int RestoredCoins = 10'000;
    constexpr int ApologyGems = 1000;
    save["TimeLimitedEvent"].Add("IsActiveOnServer", false);
    if (save.Wallet()[Coins].Long() < 0) {
        // Set gives back the wallet, which lets the gems be raised in the same statement.
        save.Wallet().Set(Coins, RestoredCoins)[Gems].Increase(ApologyGems);
        save.AnnounceUpdate();
    }
}

void Migration9(const OldSavegame& save) {
    constexpr int MostPlausibleCoins = 1'000'000;
    constexpr int RestoredCoins = 40'000;
    const std::int64_t coins = save.Wallet()[Coins].Long();
    // Exactly 1,000,000 coins are still accepted; 1,000,001 become 40,000.
    if (coins < 0 || coins > MostPlausibleCoins)
        save.Wallet().Set(Coins, RestoredCoins);
}

void Migration10(const OldSavegame& save) {
    const StoredNode event = save["TimeLimitedEvent"];
    // If several other events have rewards, the last one visited wins; 0 stands for none.
    int previous = 0;
    for (const StoredNode& rewards : event["CollectedRewardsPerEvent"].Members()) {
        if (rewards.Int() >= 1 && rewards.KeyAsInt() != event["CurrentEventId"].Int())
            previous = rewards.KeyAsInt();
    }
    event.Add("PreviousCompletedEventId", previous);
}

/// Every chapter gives five orbs, five more from chapter 12 on, and five more again from chapter 22 on.
std::int64_t HeroOrbsUpTo(std::int64_t chapter) {
    constexpr int OrbsPerStep = 5;
    std::int64_t orbs = 0;
    // Chapter 22 gives 5 * 22 + 5 * 11 + 5 * 1 = 170 orbs. The lower bound of 0 keeps a step that
    // has not been reached from subtracting.
    for (const int firstChapter : {1, 12, 22})
        orbs += OrbsPerStep * std::max<std::int64_t>(chapter - firstChapter + 1, 0);
    return orbs;
}

void Migration11(const OldSavegame& save) {
    save.AddSection("HeroPool", R"("SelectedHeroId": 1, "Heroes": [{"Id": 1, "Level": 1}])");
    save.Wallet().Add("30", HeroOrbsUpTo(save["Progress"]["CurrentChapter"].Int()));
    save.AnnounceUpdate();
    save["Tutorial"].Add("HeroTutorial", false);
}

void Migration12(const OldSavegame& save) {
    save.AddSection("Collection",
                    R"("UnlockedEnemies": {}, "CollectedWeaponRewards": [], "CollectedUtilityRewards": [])");
    save["Tutorial"].Drop("TutorialCompleted").Rename("HeroTutorial", "HeroTutorialCompleted");
    save["Flags"].Rename("AdsWatchedForTriggerNoAds", "AdsWatchedCount");
    save["Iaps"].Set("DailyRewardsCollected", 0);
    save.AnnounceUpdate();
}

void Migration13(const OldSavegame& save) {
    constexpr int RewardsOfFinishedEvent = 3;
    save.ClearRun();
    const StoredNode event = save["TimeLimitedEvent"];
    // Holds the last event with at least 3 rewards. Its count is set to 4, which Migration24 later
    // counts as three days of the login streak.
    std::optional<StoredNode> finished;
    for (const StoredNode& rewards : event["CollectedRewardsPerEvent"].Members()) {
        if (rewards.Int() >= RewardsOfFinishedEvent)
            finished = rewards;
    }
    if (finished) {
        finished->Assign(RewardsOfFinishedEvent + 1);
        event.Set("CurrentEventId", ParseInteger<int>(finished->Key()).value_or(0));
    }
    event.Add(R"("TicketsBought": 0, "CurrentLeague": 1, "PreviousLeague": 1, "HighestLeague": 1, "IsEnabled": false,
                 "WelcomeMessageShown": false, "SummaryShown": true)");
    event.Rename("PreviousCompletedEventId", "PreviousEventId");
    save.AnnounceUpdate();
    // Replaces whatever amount of currency 20 was there since Migration7.
    save.Wallet().Set("20", 1);
}

void Migration14(const OldSavegame& save) {
    save["Collection"].Add(R"("UnlockedBreakableItems": {})");
    save.AnnounceUpdate();
}

void Migration15(const OldSavegame& save) {
    save["Collection"].Add(R"("UnlockedBosses": {})");
    // Daily progress is discarded too, so both periods start from the same empty shape.
    save["Quests"].Add("Weekly", NoQuests()).Set("Daily", NoQuests());
}

} // namespace

std::vector<SavegameMigration> Migrations2To15() {
    return {{2, Migration2},   {3, Migration3},   {4, Migration4},   {5, Migration5},   {6, Migration6},
            {7, Migration7},   {8, Migration8},   {9, Migration9},   {10, Migration10}, {11, Migration11},
            {12, Migration12}, {13, Migration13}, {14, Migration14}, {15, Migration15}};
}

} // namespace brackwold
