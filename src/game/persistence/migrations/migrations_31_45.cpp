/*
 * Brings savegames from version 30 to 45, one step per version in ascending order. Besides adding
 * guild, load-out and statistics fields, these steps derive new values from old ones: tutorial
 * steps from what the player already has, chest seeds from the id of the save, and refunds for
 * hero levels above the cap. The list also takes in EmptyInvalidJewelSlots as step 42, which reads
 * the load-outs that Migration39 introduces.
 */
#include "base/text/strings.h"
#include "game/persistence/migrations/old_savegame.h"

#include <algorithm>
#include <array>
#include <bit>

namespace brackwold {
namespace {

void Migration31(const OldSavegame& save) {
    save["Collection"].Add("DiscoveredEvolutions", Json::array());
    save.AnnounceUpdate();
}

void Migration33(const OldSavegame& save) {
    save["Flags"].Set("UpdateNotification", false);
    save.ClearRun();
}

void Migration35(const OldSavegame& save) {
    constexpr int Inactive = 0;
    constexpr int Completed = 2;
    save.AnnounceUpdate();
    save.AddSection("Guild", R"("LastReadMessageTimestamp": 0)");

    const auto equipment = save.Data().Find("Equipment");
    const auto equipped = equipment ? equipment->Find("EquippedItems") : std::nullopt;
    // Missing equipped items count as equipped; only a stored but empty value counts as not.
    const bool hasEquipped = !equipped || !equipped->Value().empty();
    const StoredNode flags = save["Flags"];
    if (!flags.Has("EquipmentsEquippedOnce"))
        flags.Add("EquipmentsEquippedOnce", hasEquipped);

    const auto talentLevel = save["Talents"].Find("Level");
    const auto bought = flags.Find("EquipmentsBoughtOnce");
    Json steps = Json::array();
    // The position gives the step id, since steps.size() is read before the entry is appended: 0
    // talents, 1 heroes, 2 bought, 3 equipped. Reordering the conditions would change the meaning
    // of the ids. A missing purchase flag counts as done, a missing talent level does not.
    for (const bool isDone : {talentLevel && talentLevel->Int() > 0, save.CountUnlockedHeroes() >= 2,
                              !bought || bought->Bool(), hasEquipped})
        steps.push_back({{"TutorialStepId", steps.size()}, {"TutorialState", isDone ? Completed : Inactive}});
    save["Tutorial"].Add("TutorialSteps", steps);
}

void Migration36(const OldSavegame& save) {
    for (const char* kind : {"Enemies", "Bosses"}) {
        for (const StoredNode& entry : save["Collection"][kind].Members())
            entry.Add("HighestCollectedBounty", 0).Drop("ShowNotification");
    }
}

/// The exclusive-or of the four words of a GUID's binary form.
std::uint32_t HashGuid(const std::string& id) {
    constexpr std::size_t Digits = 32;
    constexpr std::size_t DigitsPerWord = 8;
    const std::string hex = ReplaceAll(id, "-", "");
    // With 32 hexadecimal digits assured, each eight of them fit a 32-bit word, so the result of
    // ParseInteger below can be dereferenced without a check.
    if (hex.size() != Digits || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        throw DataError({}, "Id", "the text is not a GUID");
    const auto word = [&](std::size_t index) {
        return *ParseInteger<std::uint32_t>(hex.substr(index * DigitsPerWord, DigitsPerWord), 16);
    };
    // The words are read in text order and then put in the byte order of the binary form: the
    // second swaps its halves, 12345678 to 56781234, and the last two reverse their bytes,
    // 11223344 to 44332211.
    return word(0) ^ std::rotl(word(1), 16) ^ __builtin_bswap32(word(2)) ^ __builtin_bswap32(word(3));
}

void Migration37(const OldSavegame& save) {
    save.AnnounceUpdate();
    const std::uint32_t seed = HashGuid(save.Document["Id"].Text());
    for (const auto& chests : {save["Jewels"].Find("GachaSavegames"), save["Equipment"].Find("EquipmentChests")}) {
        if (!chests)
            continue;
        for (const StoredNode& chest : chests->Members())
            chest.Add("Seed", static_cast<int>(seed + static_cast<std::uint32_t>(chest.KeyAsInt())));
    }
}

void Migration38(const OldSavegame& save) {
    save.AddCurrencies({43, 44, 45});
    save["Guild"].Add(R"("LastEvent": {
        "GuildEventId": "", "WelcomeMessageShown": false, "RunsCompleted": 0, "TicketsBoughtWithGems": 0, "Scores": {}
    })");
    save.AnnounceUpdate();
}

void Migration39(const OldSavegame& save) {
    save.AddSection("LoadOut", R"("PurchasedLoadOutSlots": 0, "LoadOutSlots": [])");
    save.AnnounceUpdate();
}

void Migration40(const OldSavegame& save) {
    save["Iaps"].Add("OfferRoadRewardLevels", Json::object());
}

struct HeroRefund {
    int Orbs;
    int Coins;
};

constexpr int HeroLevelCap = 60;

/// For each level above the cap. The last row also serves all higher levels.
constexpr auto HeroRefunds = std::to_array<HeroRefund>(
    {{250, 71'400},     {500, 148'800},    {750, 232'200},    {1000, 321'600},   {1320, 417'000},
     {1640, 518'400},   {1960, 625'800},   {2280, 739'200},   {2600, 858'600},   {2920, 990'000},
     {3330, 1'133'400}, {3740, 1'288'800}, {4150, 1'456'200}, {4560, 1'635'600}, {4970, 1'827'000},
     {5480, 2'030'400}, {5990, 2'245'800}, {6500, 2'473'200}, {7010, 2'712'600}, {7520, 2'964'000}});

void Migration41(const OldSavegame& save) {
    save["Statistics"].Put(R"(
        "BiggestCoinRush": 0, "GuildPointsInCurrentEvent": 0, "GuildPointsCollected": 0, "RunsInCurrentGuildEvent": 0,
        "TotalRunsInGuildEvents": 0, "DungeonHighestLevelReached": 0, "DungeonMostKillsInCurrentLeague": 0,
        "LoginStreakCurrent": 0, "LoginStreakMaximum": 0, "MostEnemiesKilledInRun": 0, "MaxLevel": 0)");
    const auto heroes = save["HeroPool"].Find("Heroes");
    if (!heroes)
        return;
    for (const StoredNode& hero : heroes->Elements()) {
        const int level = hero["Level"].Int();
        if (level <= HeroLevelCap)
            continue;
        // A row holds the whole refund for a hero, not one step: level 62 takes the second row,
        // 500 orbs and 148,800 coins. Level 80 reaches the last row, and so does 95. The skip
        // above keeps the index from falling below 0.
        const HeroRefund& refund = HeroRefunds[std::min<std::size_t>(level - HeroLevelCap, HeroRefunds.size()) - 1];
        save.Wallet()["30"].Increase(refund.Orbs);
        save.Wallet()["0"].Increase(refund.Coins);
        hero.Set("Level", HeroLevelCap);
    }
}

struct BountyTiers {
    int Enemy;
    // Must ascend, since upper_bound searches them.
    std::array<int, 5> Kills;
};

constexpr auto RaisedBounties = std::to_array<BountyTiers>({{66, {1500, 5000, 10'000, 100'000, 1'000'000}},
                                                            {45, {1500, 5000, 15'000, 150'000, 1'000'000}},
                                                            {47, {1500, 5000, 15'000, 150'000, 1'000'000}}});

void Migration43(const OldSavegame& save) {
    for (const StoredNode& enemy : save["Collection"]["Enemies"].Members()) {
        const auto tiers = std::ranges::find(RaisedBounties, enemy.KeyAsInt(), &BountyTiers::Enemy);
        if (tiers == RaisedBounties.end())
            continue;
        // The number of tiers whose kills are reached, a tie included. Enemy 66 with a count of
        // 5000 gives 2, so a stored bounty of 4 falls to 2 and one of 1 stays.
        const std::int64_t reached =
            std::ranges::upper_bound(tiers->Kills, enemy["Count"].Long()) - tiers->Kills.begin();
        enemy.Set("HighestCollectedBounty", std::min(reached, enemy["HighestCollectedBounty"].Long()));
    }
    save["Flags"].Put("TotalGemsSpent", 0).Put("LastIapTime", OldSavegame::EarliestTimeUtc);
    save["BattlePass"].Put("ShouldShowBuyAgainPopup", false);
}

void Migration44(const OldSavegame& save) {
    save["Flags"].Put("LinkedBackendUserId", "");
    save["Progress"].Put("RunsStarted", 0);
    save.ClearRun();
}

void Migration45(const OldSavegame& save) {
    save["Guild"].Put(R"("LastGuildMissionIAPBought": "", "QueueGuildIapGift": false)");
}

} // namespace

std::vector<SavegameMigration> Migrations31To45() {
    return {{31, Migration31}, {32, OnlyAnnounce}, {33, Migration33}, {34, OnlyAnnounce},
            {35, Migration35}, {36, Migration36},  {37, Migration37}, {38, Migration38},
            {39, Migration39}, {40, Migration40},  {41, Migration41}, {42, EmptyInvalidJewelSlots},
            {43, Migration43}, {44, Migration44},  {45, Migration45}};
}

} // namespace brackwold
