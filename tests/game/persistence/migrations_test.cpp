/*
 * Runs the savegame migration steps on the JSON text of a version one savegame and compares chosen
 * values with expected ones. In the usual case the document starts over, goes up to the version
 * before the step under test, takes the edits, runs that one step and is compared by path. The
 * document and its version number are shared state that must change together. Some tests move the
 * version by hand instead, because they edit the document in ways that the texts of paths and
 * values cannot express.
 */
#include "base/random/random.h"
#include "base/time/manual_clock.h"
#include "game/persistence/migrations/old_savegame.h"
#include "game/persistence/savegame.h"
#include "tests/game/persistence/version_one.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

/// Takes the first release's savegame through the steps, with edits on the way. Paths start below "Data".
class MigrationsTest : public testing::Test {
protected:
    // Expected dates below carry +02:00, and a moment late in the evening in UTC falls on the next
    // local day.
    MigrationsTest() { _clock.SetLocalOffset(TimeSpan::FromHours(2)); }

    // Document and version go back together, since the version picks the step that runs next. The
    // clock and the dice are left as they are.
    void StartOver() {
        _document = ParseJson(VersionOneSavegame);
        _version = 1;
    }

    // The step at index 0 leads from version 1 to 2, hence the minus one. A version already
    // reached does nothing, so going back takes StartOver. If a step throws, _version is not
    // raised for it.
    void MigrateTo(int version) {
        for (; _version < version; ++_version)
            GetMigrations()[_version - 1].Migrate({StoredNode(_document), _clock, _dice});
    }

    // The non-const operator[] creates what is missing on the path as null. Edits can therefore
    // add new keys, and an expected null matches a missing key as well as a stored null. Looking
    // at a value can also enlarge the document.
    Json& At(const std::string& path) { return _document["Data"][Json::json_pointer("/" + path)]; }

    /// Both texts list paths with their values: those set before the step, and those expected after it. A path
    /// that begins with a minus is removed before the step.
    void Check(int version, std::string_view before, std::string_view after) {
        // Many cases share one test, and the comparison fails inside Expect, so the trace tells
        // which case it was.
        SCOPED_TRACE(fmt::format("Step {} on {}", version, before));
        Prepare(version, before);
        // Prepare stopped one version earlier, so exactly one step runs here.
        MigrateTo(version);
        Expect(after);
    }

    void ExpectRefusal(int version, std::string_view before) {
        SCOPED_TRACE(fmt::format("Step {} on {}", version, before));
        // Stays outside the expectation below, so that an exception from an earlier step or from a
        // bad edit is not taken for the refusal.
        Prepare(version, before);
        EXPECT_ANY_THROW(MigrateTo(version));
    }

    // The edits come after the earlier steps, so their paths must fit the shape that the document
    // has at version - 1, not that of version one.
    void Prepare(int version, std::string_view before) {
        StartOver();
        MigrateTo(version - 1);
        const Json edits = ObjectOf(before);
        for (const auto& edit : edits.items()) {
            if (edit.key().starts_with('-')) {
                // "-BossEvent/OfferPurchased" becomes /Data/BossEvent/OfferPurchased; the value
                // beside it is ignored. Removing the key differs from setting it to null, which
                // would leave it in place. at() throws if the parent is missing, where operator[]
                // would create it.
                const Json::json_pointer path("/Data/" + edit.key().substr(1));
                _document.at(path.parent_pointer()).erase(path.back());
            } else {
                // Replaces the whole value at the path: a list given here takes the place of the
                // old one and is not merged with it.
                At(edit.key()) = edit.value();
            }
        }
    }

    // Compares just the listed paths, so a change elsewhere in the document goes unnoticed. An
    // object given as a value is compared whole, extra keys included.
    void Expect(std::string_view values) {
        const Json expected = ObjectOf(values);
        for (const auto& entry : expected.items())
            EXPECT_EQ(JsonText(At(entry.key())), JsonText(entry.value())) << entry.key();
    }

    ManualClock _clock;
    // A fixed seed, so that steps which draw numbers draw the same ones in each run.
    Random _dice{1};
    Json _document = ParseJson(VersionOneSavegame);
    int _version = 1;
};

TEST_F(MigrationsTest, TheChainHasNoGapAndKeepsWhatTheFirstPlayersEarned) {
    int version = 1;
    // MigrateTo finds steps by position, so a gap or a swap in the list would run the wrong step.
    // The count starts at 1, and the first step must therefore say 2.
    for (const SavegameMigration& step : GetMigrations())
        EXPECT_EQ(step.Version, ++version);
    ASSERT_EQ(version, SavegameConstants::SavegameVersion);

    MigrateTo(version);
    // Counted before Expect, which would add a missing "LuckyWheel" as null and so change the
    // size.
    EXPECT_EQ(_document["Data"].size(), 33u);
    EXPECT_EQ(_document["Metadata"]["AppStartCount"], 9);
    Expect(R"("Currencies/Currencies/0": 1234, "Currencies/Currencies/13": 17, "Currencies/Currencies/30": 55,
        "Currencies/Currencies/46": 1, "Currencies/Currencies/51": 20, "Currencies/Currencies/2": null,
        "Iaps/EurValueSpent": 21, "Progress/Normal/CurrentChapter": 11, "Progress/Normal/HighestWave": 6,
        "Progress/RunSavegame": null, "Progress/FeatureUnlockedPopUpsSeen": [1, 2, 3, 4, 5, 7, 11],
        "Talents/LegacyLevel": 3, "Tutorial/TutorialSteps/6": {"TutorialStepId": 6, "TutorialState": 0},
        "LuckyWheelNormal/LastEventId": -1, "LuckyWheel": null)");
}

TEST_F(MigrationsTest, RefusesADocumentThatIsNotAsTheStepExpects) {
    ExpectRefusal(2, R"("Currencies/Currencies/1": 0)");
    ExpectRefusal(
        42, R"("Jewels/Inventory": [{"InstanceId": "a", "JewelType": 23}], "Jewels/Slots": [{"InstanceId": "a"}])");
    ExpectRefusal(48, R"("Equipment/Inventory": [{"EquipmentId": 30, "Level": 2}])");
    ExpectRefusal(52, R"("Currencies/Currencies/50": 0)");
    ExpectRefusal(68, R"("-BossEvent/OfferPurchased": null)");
    ExpectRefusal(75, R"("HeroPool/Heroes": [{"Id": 17, "Level": 60}])");
    ExpectRefusal(77, R"("Tutorial/TutorialSteps": [])");
    // Both keys name the same moment, 10:00 in UTC, and that is refused. Different moments of one
    // day are added up instead, as the test of time zones shows.
    ExpectRefusal(
        81, R"("LuckyWheel/NormalSpinsByDate": {"2024-01-01T10:00:00+00:00": 1, "2024-01-01T12:00:00+02:00": 1})");
    ExpectRefusal(83, R"("-LuckyWheel": null)");
    // The key's presence is enough for a refusal, even with an empty object.
    ExpectRefusal(84, R"("NewYearsBoost": {})");
}

TEST_F(MigrationsTest, LeavesAloneWhatAStepDoesNotConcern) {
    Check(8, R"("Currencies/Currencies/0": 0, "Currencies/Currencies/1": 3, "Flags/UpdateNotification": false)",
          R"("Currencies/Currencies/0": 0, "Currencies/Currencies/1": 3, "Flags/UpdateNotification": false)");
    Check(9, R"("Currencies/Currencies/0": -1)", R"("Currencies/Currencies/0": 40000)");
    // An empty quest list or three claimed rewards gives the lowest date. A list with a quest and
    // no such claim gets a real one, as the test of time zones shows.
    Check(17, R"("Quests/Weekly/Quests": [])", R"("Quests/Weekly/CurrentDateUtc": "0001-01-01T00:00:00Z")");
    Check(17, R"("Quests/Weekly/Quests": [{}], "Quests/Weekly/RewardsClaimed": 3)",
          R"("Quests/Weekly/CurrentDateUtc": "0001-01-01T00:00:00Z")");
    Check(24, "", R"("LoginStreak/LastClaimedDayNumber": 0)");
    Check(33, "", R"("Flags/UpdateNotification": false)");
    Check(34, "", R"("Flags/UpdateNotification": true)");
    Check(43, R"("Collection/Enemies": {"66": {"Count": 1000, "HighestCollectedBounty": 4},
                 "12": {"Count": 0, "HighestCollectedBounty": 4}})",
          R"("Collection/Enemies/66/HighestCollectedBounty": 0, "Collection/Enemies/12/HighestCollectedBounty": 4)");
    Check(46, "", R"("Collection/Weapons": [], "Collection/Tomes": [])");
    Check(49, R"("Equipment/EquipmentLevel": {"0": 0, "1": -2, "2": 3})",
          R"("Equipment/EquipmentLevel": {"0": 1, "1": 1, "2": 3})");
    // The start date is set if the adventure's info was seen; the next case, without that flag,
    // keeps the lowest date.
    Check(51, R"("Adventure/AdventureId": "pirate", "Adventure/HasSeenAdventureInfo": true)",
          R"("Adventure/StartedDate": "2023-04-07T05:00:00+00:00", "Adventure/Stage": 1)");
    Check(51, R"("Adventure/AdventureId": "pirate")", R"("Adventure/StartedDate": "0001-01-01T00:00:00+00:00")");
    Check(62, "", R"("Adventure/AdventurePassState": 0)");
    Check(69, R"("Progress/Normal/CurrentChapter": 6)", R"("Progress/FeatureUnlockedPopUpsSeen": [1, 2, 3, 4, 5])");
    Check(69, R"("Progress/Normal/CurrentChapter": 0)", R"("Progress/FeatureUnlockedPopUpsSeen": [])");
    Check(70, R"("-BossEvent/HasSentInboxMessage": null)", R"("LocalInbox/HasSentEventEndInboxMessage": {})");
    Check(77, R"("HeroPool/Heroes": [{"Id": 1, "Level": 5, "Shards": 0}, {"Id": 16, "Level": 0, "Shards": 2}],
                 "Tutorial/TutorialSteps/1/TutorialState": 1)",
          R"("HeroPool/Heroes/1/Shards": 2, "Tutorial/TutorialSteps/1/TutorialState": 1)");
    Check(82, R"("Iaps/RotatingHeroShardsOfferSavegame/BoughtHeroIds": [], "-Quests/Daily/StartDate": null)",
          R"("Iaps/RotatingHeroShardsOfferSavegame/BoughtHeroIdsByOffer": {}, "Quests/Daily/StartDate": 0)");
}

TEST_F(MigrationsTest, RepairsAndRefundsCurrencies) {
    Check(8, R"("Currencies/Currencies/0": -5, "Currencies/Currencies/1": 3)",
          R"("Currencies/Currencies/0": 10000, "Currencies/Currencies/1": 1003)");
    // The bounds are inclusive: 1000000 stays, 1000001 becomes 40000, as does -1 in the test
    // above.
    Check(9, R"("Currencies/Currencies/0": 1000000)", R"("Currencies/Currencies/0": 1000000)");
    Check(9, R"("Currencies/Currencies/0": 1000001)", R"("Currencies/Currencies/0": 40000)");
    Check(11, R"("Progress/CurrentChapter": 12)", R"("Currencies/Currencies/30": 65)");
    Check(11, R"("Progress/CurrentChapter": 22)", R"("Currencies/Currencies/30": 170)");
    // Levels above 60 are cut to 60 and paid back, here 5 and 30 of them. The hero at exactly 60
    // stays as he is.
    Check(41, R"("HeroPool/Heroes": [{"Level": 65}, {"Level": 90}, {"Level": 60}])",
          R"("HeroPool/Heroes": [{"Level": 60}, {"Level": 60}, {"Level": 60}],
             "Currencies/Currencies/30": 8895, "Currencies/Currencies/0": 3382234)");
    Check(52, R"("Currencies/Currencies/46": 3, "Currencies/Currencies/48": 2)",
          R"("LocalInbox/Messages/0/Items": [{"Id": 391, "Amount": 200, "Level": 0}],
             "Currencies/Currencies/46": null)");
    Check(52, "", R"("LocalInbox/Messages": [])");
    Check(78, R"("Adventure/CollectedLoot": {"1": 50, "4": 3})", R"("Adventure/CollectedLoot": {"29": 50})");
}

TEST_F(MigrationsTest, CarriesEventsOver) {
    // Event 7 is the current one and 5 has no collected reward, which leaves 3 as the last
    // completed.
    Check(10, R"("TimeLimitedEvent/CollectedRewardsPerEvent": {"3": 2, "5": 0, "7": 1},
                 "TimeLimitedEvent/CurrentEventId": 7)",
          R"("TimeLimitedEvent/PreviousCompletedEventId": 3)");
    Check(13, R"("TimeLimitedEvent/CollectedRewardsPerEvent": {"4": 3, "6": 5})",
          R"("TimeLimitedEvent/CollectedRewardsPerEvent": {"4": 3, "6": 4}, "TimeLimitedEvent/CurrentEventId": 6)");
    Check(24, R"("TimeLimitedEvent/CollectedRewardsPerEvent": {"1": 4, "2": 3})",
          R"("LoginStreak/LastClaimedDayNumber": 5, "LoginStreak/LoginStreakStartDate": "2026-06-06T14:00:00+02:00")");
    Check(24, R"("TimeLimitedEvent/CollectedRewardsPerEvent": {"1": 151})",
          R"("LoginStreak/LastClaimedDayNumber": 100)");
    // Knowing an event's id is not taking part in it: it takes a completed run, as in the next
    // case.
    Check(55, R"("Guild/LastEvent/GuildEventId": "a")", R"("Guild/LastParticipatedEventId": "")");
    Check(55, R"("Guild/LastEvent/GuildEventId": "a", "Guild/LastEvent/RunsCompleted": 1)",
          R"("Guild/LastParticipatedEventId": "a")");
    Check(62, R"("Adventure/AdventurePassActive": true)", R"("Adventure/AdventurePassState": 1)");
    Check(65, R"("TimeLimitedEvent/CurrentLeague": 20)", R"("BossEvent/CurrentLeague": 4)");
    Check(65, R"("TimeLimitedEvent/CurrentLeague": 21)", R"("BossEvent/CurrentLeague": 1)");
    Check(66, R"("TimeLimitedEvent/CurrentLeague": 16)", R"("BossEvent/CurrentLeague": 4)");
    Check(66, R"("TimeLimitedEvent/CurrentLeague": 21)", R"("BossEvent/HighestLeague": 5)");
    // The flag is worked out anew from the stage, with 40 as the bound: stage 39 loses a flag that
    // was already true.
    Check(
        78,
        R"("Statistics/AdventureStatistics": {"a": {"CurrentStage": 40}, "b": {"CurrentStage": 39, "IsHeroSaved": true}})",
        R"("Statistics/AdventureStatistics/a/IsHeroSaved": true, "Statistics/AdventureStatistics/b/IsHeroSaved": false)");
}

TEST_F(MigrationsTest, ReadsDatesInTheRightZone) {
    Check(17, R"("Quests/Weekly/Quests": [{}])", R"("Quests/Weekly/CurrentDateUtc": "2022-06-20T00:00:00+02:00")");
    // 23:30 in UTC on 31 January is 01:30 on 1 February at the clock's offset, so the pass belongs
    // to month 2.
    Check(48, R"("BattlePass/InProgressPassStarted": "2023-01-31T23:30:00Z")",
          R"("BattlePass/BattlePassId": {"_year": 2023, "_month": 2})");
    // Days are counted from 0001-01-01 as day 0, which makes 2024-01-01 day 738885. The time is
    // already local; adding the two hours again would give 738886.
    Check(63, R"("Merchant/MerchantSavegames/Weekly/LastResetTime": "2024-01-01T23:30:00+02:00")",
          R"("Merchant/MerchantSavegames/1/LastResetDate": 738885)");
    // The two moments are 12:00 and 20:00 local time on one day, so their spins are added: 2 + 3 =
    // 5.
    Check(81, R"("LuckyWheel/NormalSpinsByDate": {"2024-01-01T10:00:00+00:00": 2, "2024-01-01T18:00:00+00:00": 3})",
          R"("LuckyWheel/NormalSpinsByDate": {"738885": 5})");
}

TEST_F(MigrationsTest, ReshapesProgressAndTheCollection) {
    Check(22, R"("Collection/UnlockedEnemies": {"12": true})",
          R"("Collection/Enemies": {"12": {"RewardCollected": true, "ShowNotification": false, "Count": 0}})");
    Check(30, R"("Progress/Hard/BestScore": {"3": 980.5})",
          R"("Progress/Hard/BestScore": {"3": {"Item1": 980.5, "Item2": false}})");
    Check(
        35, R"("Talents/Level": 0, "HeroPool/Heroes/1": {"Level": 1}, "Equipment/EquippedItems": {"0": "a"})",
        R"("Tutorial/TutorialSteps": [{"TutorialStepId": 0, "TutorialState": 0}, {"TutorialStepId": 1, "TutorialState": 2},
                 {"TutorialStepId": 2, "TutorialState": 0}, {"TutorialStepId": 3, "TutorialState": 2}],
             "Flags/EquipmentsEquippedOnce": true)");
    // The collected bounty is lowered to fit the count and not raised: 12000 brings 4 down to 3,
    // while 2000000 leaves 2 alone. A count of zero leaves the bounty untouched.
    Check(43, R"("Collection/Enemies": {"66": {"Count": 12000, "HighestCollectedBounty": 4},
                 "45": {"Count": 2000000, "HighestCollectedBounty": 2}, "1": {"Count": 0, "HighestCollectedBounty": 4}})",
          R"("Collection/Enemies/66/HighestCollectedBounty": 3, "Collection/Enemies/45/HighestCollectedBounty": 2,
             "Collection/Enemies/1/HighestCollectedBounty": 4)");
    // 7 stands in both lists but gets one entry, with its reward collected. The null at index 2
    // shows that no third entry was made.
    Check(46, R"("Collection/CollectedWeaponRewards": [7], "Collection/DiscoveredEvolutions": [9, 7])",
          R"("Collection/Weapons/0/CollectedReward": true, "Collection/Weapons/1/Id": 9,
             "Collection/Weapons/1/CollectedReward": false, "Collection/Weapons/2": null)");
    // The old level becomes the sum of the talents, 4 + 6 = 10, and the talents are emptied.
    Check(59, R"("Talents/LegacyLevel": -1, "Talents/Talents": {"1": 4, "2": 6})",
          R"("Talents/LegacyLevel": 10, "Talents/Talents": {})");
}

TEST_F(MigrationsTest, EndsAnExpiredTrialUnlessNoAdsWasBought) {
    const std::string enabled = R"("Iaps/NoAdsEnabled": true)";
    Check(80, enabled + R"(, "Iaps/NoAdsTrialState": 3)", R"("Iaps/NoAdsEnabled": false)");
    // State 3 alone would switch the setting off, as above; a recorded purchase of 26 keeps it on.
    Check(80, enabled + R"(, "Iaps/NoAdsTrialState": 3, "Iaps/PurchasedIapIdToAmount/26": 1)", enabled);
    Check(80, enabled + R"(, "Iaps/NoAdsTrialState": 2)", enabled);
}

TEST_F(MigrationsTest, SeedsChestsFromTheSavegamesId) {
    Check(37, R"("Equipment/EquipmentChests": {"3": {}})", R"("Equipment/EquipmentChests/3/Seed": 202312722)");
    // Goes on from version 37, where Check left the document with chest 3 in it, and must not
    // start over. The id lies outside "Data", where the edits of Check cannot reach, so it is set
    // by hand just before step 66.
    MigrateTo(65);
    _document["Id"] = "abc";
    MigrateTo(66);
    // The chest's key, 3, is added to the number that stands for the id, so chests of one savegame
    // get different seeds.
    EXPECT_EQ(At("Equipment/EquipmentChests/3/Random"), Random(1'099'313'834 + 3).ToStored());
    EXPECT_NE(At("Talents/Random"), At("LuckyDraw/Random"));
}

TEST_F(MigrationsTest, KeepsTheBestEquipmentLevelOfEachTypeAndRefundsTheRest) {
    // Equipment 0 and 6 share type 0, whose best level is 5; 17 and 18 share type 1 at level 50.
    // The lower or equal second piece is refunded by message, and types without a piece start at
    // 1.
    Check(48, R"("Equipment/Inventory": [{"EquipmentId": 0, "Level": 3}, {"EquipmentId": 6, "Level": 5},
                 {"EquipmentId": 17, "Level": 50}, {"EquipmentId": 18, "Level": 50}])",
          R"("Equipment/EquipmentLevel": {"5": 1, "0": 5, "2": 1, "3": 1, "4": 1, "1": 50},
             "Equipment/Inventory/0": {"EquipmentId": 0},
             "LocalInbox/Messages/0/Items": [{"Id": 31, "Amount": 3, "Level": 0}, {"Id": 32, "Amount": 1811, "Level": 0},
                 {"Id": 0, "Amount": 412550, "Level": 0}])");
    Check(48, R"("Equipment/Inventory": [{"EquipmentId": 0, "Level": 9}])", R"("LocalInbox/Messages": [])");
}

TEST_F(MigrationsTest, EmptiesInvalidJewelSlots) {
    // The second "a" is one jewel in two slots, and "lost" is not in the inventory. "d" goes
    // because "c" of the same type 12 is already worn, though "a" and "b" of type 1 may stay
    // together. The load-out keeps its "d".
    Check(42, R"("Jewels/Inventory": [{"InstanceId": "a", "JewelType": 1}, {"InstanceId": "b", "JewelType": 1},
                     {"InstanceId": "c", "JewelType": 12}, {"InstanceId": "d", "JewelType": 12}],
                 "Jewels/Slots": [{"InstanceId": "a"}, {"InstanceId": "a"}, {"InstanceId": "b"}, {"InstanceId": "c"},
                     {"InstanceId": "d"}, {"InstanceId": "lost"}],
                 "LoadOut/LoadOutSlots": [{"Slots": [{"InstanceId": "d"}]}])",
          R"("Jewels/Slots": [{"InstanceId": "a"}, {"InstanceId": ""}, {"InstanceId": "b"}, {"InstanceId": "c"},
                 {"InstanceId": ""}, {"InstanceId": ""}],
             "LoadOut/LoadOutSlots/0/Slots": [{"InstanceId": "d"}])");
}

TEST_F(MigrationsTest, TakesBackNoMoreJewelsThanTheBrokenOfferGave) {
    MigrateTo(53);
    // A hundred of the highest level stand for 3,200 of those granted, which leaves 6,800 to take.
    Json& inventory = At("Jewels/Inventory");
    for (int id = 0; id < 9001; ++id)
        inventory.push_back(
            {{"InstanceId", std::to_string(id)}, {"JewelType", id < 8000 ? 7 : 1}, {"Level", id < 100 ? 10 : 5}});
    // The step takes the first 6900 jewels, 100 high ones and 6800 others, so ids up to 6899 go.
    // The two slots sit on either side of that edge.
    At("Jewels/Slots") = ParseJson(R"([{"InstanceId": "6899"}, {"InstanceId": "6900"}])");
    At("Iaps/PurchasedIapIdToAmount/124") = 1;
    MigrateTo(54);
    // 9001 - 6900 = 2101: 1100 left of type 7 and the 1001 of type 1, which the step does not
    // touch.
    EXPECT_EQ(At("Jewels/Inventory").size(), 2101u);
    Expect(R"("Jewels/Slots": [{"InstanceId": ""}, {"InstanceId": "6900"}], "Jewels/Inventory/0/InstanceId": "8000",
              "LocalInbox/Messages/0/Items": [{"Id": 281, "Amount": 10000, "Level": 0}])");
}

TEST_F(MigrationsTest, PromotesHeroes) {
    // The level must be above 50: the hero at 50 gets nothing, while those at 51 and 60 get 75
    // each.
    Check(
        75, R"("HeroPool/Heroes": [{"Id": 1, "Level": 60}, {"Id": 2, "Level": 50}, {"Id": 16, "Level": 51}])",
        R"("LocalInbox/Messages/0/Items": [{"Id": 433, "Amount": 75, "Level": 0}, {"Id": 432, "Amount": 75, "Level": 0}],
             "LocalInbox/Messages/0/Timestamp": 1781100000000)");
    Check(76, R"("HeroPool/Heroes/0/PromotionLevel": 5)",
          R"("HeroPool/Heroes/0/PromotionLevel": 10, "HeroPool/Heroes/0/Rank": 1, "HeroPool/Heroes/0/Shards": 7)");
    Check(76, R"("HeroPool/Heroes/0/PromotionLevel": 15)",
          R"("HeroPool/Heroes/0/PromotionLevel": 20, "HeroPool/Heroes/0/Rank": 3, "HeroPool/Heroes/0/Shards": 0)");
    // Hero 16 at level 1 gains ten shards, 2 + 10 = 12, and the tutorial step moves to 2. At level
    // 0, in an earlier test, neither changes.
    Check(77, R"("HeroPool/Heroes/1": {"Id": 16, "Level": 1, "Shards": 2})",
          R"("HeroPool/Heroes/1/Shards": 12, "Tutorial/TutorialSteps/1/TutorialState": 2)");
    Check(82, R"("Iaps/RotatingHeroShardsOfferSavegame/BoughtHeroIds": [4, 2])",
          R"("Iaps/RotatingHeroShardsOfferSavegame/BoughtHeroIdsByOffer": {"0": [4, 2]})");
}

} // namespace
} // namespace brackwold
