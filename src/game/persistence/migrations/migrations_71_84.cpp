/*
 * Carries a savegame document through versions 71 to 84, mostly by adding members with their
 * starting values and by converting stored amounts to new keys or prices. SavegameMigrator runs
 * the functions in the order of the table at the end, and they build on each other: 76 needs the
 * promotion members that 75 gives to heroes, and 83 splits the lucky wheel that 75 created and 79
 * to 81 reshaped. Exceptions thrown here reach the migrator, which adds the version to their
 * message. Enumerations appear as plain numbers in local constants, so that a step keeps writing
 * the same values.
 */
#include "base/time/i_clock.h"
#include "game/persistence/migrations/migrated_item_ids.h"
#include "game/persistence/migrations/old_savegame.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <set>

namespace brackwold {
namespace {

// The same instant as OldSavegame::EarliestTimeUtc, but written with a numeric offset instead of
// Z.
constexpr const char* Earliest = "0001-01-01T00:00:00+00:00";
// The inside of an object without its braces: Put takes it as it is to fill an existing object,
// and ObjectOf wraps it where a new one is needed.
constexpr const char* NoQuests = R"("StartDate": 0, "Quests": [], "RewardsClaimed": 0)";

void AddTutorialStep(const OldSavegame& save, int step) {
    save["Tutorial"]["TutorialSteps"].Append({{"TutorialStepId", step}, {"TutorialState", 0}});
}

void Migration71(const OldSavegame& save) {
    constexpr int UpgradeTalentAndReRoll = 4;
    AddTutorialStep(save, UpgradeTalentAndReRoll);
    // A slot counts as filled when its InstanceId has text.
    const auto isFilled = [](const StoredNode& slot) { return !slot["InstanceId"].Text().empty(); };
    save["Flags"].Put("JewelsEquippedOnce", std::ranges::any_of(save["Jewels"]["Slots"].Elements(), isFilled));
    save["Talents"].Put(R"("OfferLastBought": {}, "TalentRolls": 0, "LastOfferPopUp": 0)");
    save["Energy"].Put("BuyRefillsPerformed", 0).Rename("AdRefillPerformedTimeLocal", "LastMidnightResetPerformedUtc");
}

void Migration72(const OldSavegame& save) {
    save["Iaps"].Put(R"("LastPurchaseDateByIapId": {}, "OfferRoadEventId": -1)");
    save["Jewels"].Put("LastSeenOfferTimestamp", Earliest);
}

void Migration73(const OldSavegame& save) {
    save["Iaps"].Put("NoAdsTrialState", 0).Put("NoAdsTrialExpiresAt", Earliest);
}

void Migration74(const OldSavegame& save) {
    save["LoginStreak"].Put(R"("EarlyLoginStreakIndex": 7, "LastEarlyLoginStreakClaimDate": 0)");
    for (const StoredNode& bought : save["Adventure"]["BoughtModifiers"].Elements())
        bought.Remove("Modifier");
    // Discards the run in progress, both its flag and its stored state.
    save.ClearRun();
    save["Iaps"].Put("WebstoreClaimedPurchases", Json::array());
    // Add demands that the wallet has no entry 46 yet; one that is already there makes the step
    // throw instead of being overwritten.
    save.Wallet().Add("46", 1);
}

// A hero missing from the table throws rather than being skipped, so a veteran's gift cannot
// vanish unnoticed.
int ShardItemOf(int hero) {
    const auto entry = std::ranges::find(MigratedItemIds::HeroShards, hero, &MigratedItemIds::HeroShardItem::Hero);
    if (entry == MigratedItemIds::HeroShards.end())
        throw std::out_of_range(fmt::format("Hero {} has no shards", hero));
    return entry->Item;
}

// Starts the heroes' promotion members at zero and gathers the gifts of all veterans into a single
// letter. Level 51 earns 75 of the hero's own shard item, level 50 nothing. The shards go to the
// inbox, not to the hero's Shards.
void AddHeroPromotions(const OldSavegame& save) {
    constexpr int VeteranLevel = 51;
    constexpr int VeteranShards = 75;
    std::vector<OldSavegame::Gift> gifts;
    for (const StoredNode& hero : save["HeroPool"]["Heroes"].Elements()) {
        hero.Put(R"("PromotionLevel": 0, "Rank": 0, "Shards": 0, "SkillLevels": {})");
        if (hero["Level"].Int() >= VeteranLevel)
            gifts.push_back({ShardItemOf(hero["Id"].Int()), VeteranShards});
    }
    // Without a veteran no letter is posted, as it would carry no items.
    if (gifts.empty())
        return;
    const OldSavegame::Letter letter{"inbox_hero_shards_migration_header", "message_type_system_name",
                                     "inbox_hero_shards_migration_content"};
    // Post stamps the message in milliseconds since year 1; this replaces the stamp with
    // milliseconds since 1970. Both come from the local clock. The Add relies on Post not writing
    // these three members itself.
    save.Post(letter, gifts)
        .Set("Timestamp", DateTimeOffset::FromTicks(save.Clock.LocalNow().Ticks()).ToUnixTimeMilliseconds())
        .Add(R"("IsClaimed": false, "CtaType": 0, "CtaData": null)");
}

void Migration75(const OldSavegame& save) {
    constexpr int EnterPortal = 5;
    constexpr int PromoteHero = 6;
    save.Wallet().Put(R"("70": 0, "71": 0)").Add("51", 20).Put(R"("2000": 0, "2001": 0)");
    AddHeroPromotions(save);
    save.Data().Put(R"("LuckyWheel": {
        "LastRareSpawnDate": 0, "LastEventId": -1, "VisitedBubbleNotifications": [], "NormalSpinsByDate": {},
        "HasSeenPanelById": {}, "HasOfferBoughtById": {}
    })");
    // The generator is added separately because the text above can hold constants only. Put has
    // just replaced the whole section, so Random is sure to be new.
    save["LuckyWheel"].Add("Random", save.NewGenerator());
    AddTutorialStep(save, EnterPortal);
    AddTutorialStep(save, PromoteHero);
    save["Arena"].Put("PiggyBankLastShownStage", 0);
    save["Iaps"].Put(R"("RotatingHeroShardsOfferSavegame": {
        "LastShownHeroIds": [], "BoughtHeroIds": [], "CurrentHeroId": 1, "SetupTime": "1970-01-01T00:00:00Z",
        "IsEnabled": false
    })");
}

/// Spends the shards that each hero's promotions once cost on promotions at the new prices.
void Migration76(const OldSavegame& save) {
    constexpr std::array OldCosts = {1, 4, 8, 12, 20, 30, 40, 40, 45, 45, 50, 80, 80, 100, 120};
    constexpr std::array NewCosts = {1, 1, 2, 2, 2, 2, 4, 6, 8, 10, 12, 25, 40, 40, 45, 45, 50, 80, 80, 100};
    constexpr int PromotionsPerRank = 6;
    for (const StoredNode& hero : save["HeroPool"]["Heroes"].Elements()) {
        // The clamp keeps the sum below within OldCosts when the stored level is negative or
        // larger than the table.
        const int oldLevel = std::clamp<int>(hero["PromotionLevel"].Int(), 0, OldCosts.size());
        int shards = std::accumulate(OldCosts.begin(), OldCosts.begin() + oldLevel, 0);
        int level = 0;
        // Buys promotions in order until the next one is too dear. Old level 3 is worth 1 + 4 + 8
        // = 13 shards; six new promotions cost 10, the seventh costs 4, so the hero gets level 6,
        // rank 1 and 3 shards back.
        while (level < std::ssize(NewCosts) && shards >= NewCosts[level])
            shards -= NewCosts[level++];
        // Shards left after the last promotion are not credited: old level 15 is worth 675, all 20
        // new promotions cost 555, and the other 120 lapse. Below the top, the rest is added to
        // the Shards the hero already has.
        if (level < std::ssize(NewCosts))
            hero["Shards"].Increase(shards);
        hero.Set("Rank", level / PromotionsPerRank).Set("PromotionLevel", level);
    }
}

void Migration77(const OldSavegame& save) {
    constexpr int UnlockHero = 1;
    constexpr int Completed = 2;
    constexpr int Monk = 16;
    constexpr int MonkShards = 10;
    // Kept in a variable because the search below returns an iterator into this vector. Its nodes
    // still point into the document, so setting a state through them changes the savegame.
    const std::vector<StoredNode> steps = save["Tutorial"]["TutorialSteps"].Elements();
    const auto step =
        std::ranges::find_if(steps, [](const StoredNode& each) { return each["TutorialStepId"].Int() == UnlockHero; });
    if (step == steps.end())
        throw DataError({}, "TutorialSteps", "the step of unlocking a hero is missing");
    // Two heroes above level 0 are taken as proof that the step was done. With fewer, its state
    // stays as stored.
    if (save.CountUnlockedHeroes() >= 2)
        step->Set("TutorialState", Completed);

    for (const StoredNode& hero : save["HeroPool"]["Heroes"].Elements()) {
        if (hero["Id"].Int() == Monk && hero["Level"].Int() >= 1)
            hero["Shards"].Increase(MonkShards);
    }
    save["LuckyDraw"].Put("LuckyDrawId", -1);
}

// The members that an adventure's statistics have at version 78, kept apart from the game's own
// records. Migration78 reads an entry into this and writes it back whole, so members not listed
// here do not survive.
struct OldAdventureStatistics {
    std::int64_t StartTime = 0;
    std::int64_t LastStageCompletedTime = 0;
    int CurrentStage = 0;
    bool IsCompleted = false;
    bool IsHeroSaved = false;
    RECORD(OldAdventureStatistics, StartTime, LastStageCompletedTime, CurrentStage, IsCompleted, IsHeroSaved);
};

void Migration78(const OldSavegame& save) {
    constexpr int StageOfRescue = 40;
    using namespace MigratedItemIds;
    // Collected apart from the document, so that the nodes being walked stay valid until Set
    // replaces the loot.
    Json loot = Json::object();
    for (const StoredNode& amount : save["Adventure"]["CollectedLoot"].Members()) {
        const auto entry = std::ranges::find(Currencies, amount.KeyAsInt(), &CurrencyItem::Currency);
        // A currency without an item is left out of the new loot, whereas ItemOfCurrency would
        // throw.
        if (entry != Currencies.end())
            loot[std::to_string(entry->Item)] = amount.Long();
    }
    save["Adventure"].Set("CollectedLoot", loot);
    save.Data().Put(R"(
        "HeroShards": {"GachaSavegames": {}},
        "GlobalEnemies": {"LootGoblin": {"SpawnCountToday": 0, "IsNeedToSpawnLootGoblin": false, "LastResetDate": 0}})");
    for (const StoredNode& stored : save["Statistics"]["AdventureStatistics"].Members()) {
        auto statistics = stored.As<OldAdventureStatistics>();
        // Worked out from the stage alone, whatever was stored: stage 39 gives false and stage 40
        // true.
        statistics.IsHeroSaved = statistics.CurrentStage >= StageOfRescue;
        stored.Assign(ToJson(statistics));
    }
}

void Migration79(const OldSavegame& save) {
    // Offers recorded in HasOfferBoughtById are not carried over; BoughtOffersById starts empty.
    save["LuckyWheel"]
        .Put(R"("TotalSpinsById": {}, "ReceivedSpinBonusesById": {}, "BoughtOffersById": {})")
        .Drop("HasOfferBoughtById");
}

void Migration80(const OldSavegame& save) {
    constexpr int TrialExpired = 3;
    constexpr const char* NoAdsPurchase = "26";
    const StoredNode iaps = save["Iaps"].Put(R"("OfferListSavegame": {
        "OffersBoughtById": {}, "VisitedBubbleNotifications": [], "HasSeenPanelById": {},
        "ReceivedPurchaseBonusesById": {}, "HasWatchedAdById": {}
    })");
    // Checked first because Put would reset the id of an event that the player has already seen.
    if (!save["LuckyWheel"].Has("LastEventId"))
        save["LuckyWheel"].Add("LastEventId", -1);

    const auto purchases = iaps["PurchasedIapIdToAmount"].Find(NoAdsPurchase);
    // The flag survives unless the trial has expired and there is no purchase; a missing, null or
    // zero amount counts as none. Since the result is combined with the stored flag, this can
    // switch NoAdsEnabled off but never on.
    const bool isEntitled = iaps["NoAdsTrialState"].Int() != TrialExpired || (purchases && purchases->Int() != 0);
    iaps.Set("NoAdsEnabled", iaps["NoAdsEnabled"].Bool() && isEntitled);
}

void Migration81(const OldSavegame& save) {
    save["Analytics"].Put("AbTestGroup", "");
    std::set<DateTimeOffset> instants;
    Json spinsByDay = Json::object();
    for (const StoredNode& spins : save["LuckyWheel"]["NormalSpinsByDate"].Members()) {
        const auto time = DateTimeOffset::FromStored(spins.Key());
        // Keys of an object differ as text, yet two spellings can stand for one instant. Such a
        // pair throws instead of being added up.
        if (!instants.insert(time).second)
            throw DataError({}, spins.Key(), "the instant is listed twice");
        const std::string day = std::to_string(time.DayNumber());
        // Different times on one day share a day number and are summed: 2 spins in the morning and
        // 3 in the evening become 5 under one key.
        spinsByDay[day] = spinsByDay.value(day, std::int64_t{0}) + spins.Int();
    }
    save["LuckyWheel"].Set("NormalSpinsByDate", spinsByDay);
}

void Migration82(const OldSavegame& save) {
    save["Iaps"].Put("WebStoreValueSpent", 0);
    save.Wallet().Remove("2").Remove("3").Remove("4");

    const StoredNode offer = save["Iaps"]["RotatingHeroShardsOfferSavegame"];
    Json byOffer = Json::object();
    // All heroes bought so far are filed under offer 0. The list is created with the first of
    // them, so without purchases the object stays empty and has no key 0.
    for (const StoredNode& hero : offer["BoughtHeroIds"].Elements())
        byOffer["0"].push_back(hero.Int());
    offer.Put("BoughtHeroIdsByOffer", byOffer).Drop("BoughtHeroIds");

    save["BattlePass"].Put("HeroShardRewardItemId", -1);
    for (const char* period : {"Daily", "Weekly"})
        save["Quests"][period].Put(NoQuests);
}

void Migration83(const OldSavegame& save) {
    // The wheel's value is copied under its new name before the old section goes, so spins, offers
    // and generator carry over.
    save.Data().Put("LuckyWheelNormal", save["LuckyWheel"].Value()).Remove("LuckyWheel");
    save.AddSection("LuckyWheelMega", R"(
        "LastEventId": -1, "VisitedBubbleNotifications": [], "NormalSpinsByDate": {}, "Random": null,
        "HasSeenPanelById": {}, "BoughtOffersById": {}, "TotalSpinsById": {}, "ReceivedSpinBonusesById": {})");
    // Set needs an existing member, which is why the text above lists Random as null.
    save["LuckyWheelMega"].Set("Random", save.NewGenerator());
    save.Wallet().Put("2002", 0);
    save["Quests"].Put("MegaLuckyWheel", ObjectOf(NoQuests));
    save["Iaps"].Put(R"("EndlessTreasureSavegame": {
        "EventId": 0, "RewardLevels": {}, "HasSeenPanel": {}, "VisitedBubbleNotifications": []
    })");
}

void Migration84(const OldSavegame& save) {
    save.AddSection("NewYearsBoost", R"(
        "State": 0, "IsNewYearsBoostPurchased": false, "HasVisitedInitialBubbleNotification": false,
        "NewYearsBoostChapterRewardsClaimed": [], "ChapterOffsetStart": 0)");
}

} // namespace

// Keep the versions ascending, and above those of the preceding group, because GetMigrations
// appends this list last without sorting.
std::vector<SavegameMigration> Migrations71To84() {
    return {{71, Migration71}, {72, Migration72}, {73, Migration73}, {74, Migration74}, {75, Migration75},
            {76, Migration76}, {77, Migration77}, {78, Migration78}, {79, Migration79}, {80, Migration80},
            {81, Migration81}, {82, Migration82}, {83, Migration83}, {84, Migration84}};
}

} // namespace brackwold
