/*
 * Plays the daily and weekly quests from the drawing of a batch to the payment of its tiers. A
 * test usually deals a batch of chosen goals into the savegame and restarts, then moves progress
 * through the interface, a played run, the models or events put straight on the bus. It then reads
 * the quests, the currencies and the text on screen. Points come from claimed quests and bring
 * tier rewards, so several tests note the coins beforehand and compare them once the panel or a
 * new day has paid. Dealing restarts the game, so quests are looked up after it.
 */
#include "game/economy/i_currencies_persistence.h"
#include "game/enemies/i_enemy_model.h"
#include "game/meta/collection/collection_enemy_item_persistence.h"
#include "game/meta/collection/i_collection_persistence.h"
#include "game/meta/equipment/blacksmith/equipment_fuse_model.h"
#include "game/meta/equipment/i_equipment_model.h"
#include "game/meta/gacha/i_gacha_models.h"
#include "game/meta/main_screen/chapter_card/i_main_screen_chapter_model.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/meta/quests/i_quest_tracker_model.h"
#include "game/meta/quests/i_quest_type_model.h"
#include "game/meta/quests/i_quests_pool_model.h"
#include "game/meta/quests/quest_chooser_model.h"
#include "game/meta/quests/quest_description_builder.h"
#include "game/meta/quests/quest_savegame.h"
#include "game/meta/quests/quest_validation_model.h"
#include "game/online/i_backend_model.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/hud/statistics/i_gameplay_statistics_model.h"
#include "game/run/level/i_level_model.h"
#include "game/shop/i_shop_model.h"
#include "game/ui/format/formatter.h"
#include "playtest/run/runs.h"
#include "tests/game/game_fixture.h"

#include <set>

#include <gmock/gmock.h>

namespace brackwold {

namespace {

using enum QuestGoalType;

class QuestsTest : public GameTest {
protected:
    // Lets the game take the same two steps that Deal takes after its restart, before a test reads
    // the quests.
    QuestsTest() { Step(2); }

    IQuestTypeModel& Daily() { return Resolve<IQuestsPoolModel>().QuestsOf(QuestType::Daily); }
    // Looks the quest up on each call, so after a restart or a new day it gives the quest of the
    // new batch. An empty batch throws here.
    IQuestModel& First() { return *Daily().Quests().at(0); }
    std::int64_t Held(CurrencyType currency) { return Resolve<ICurrenciesPersistence>().GetCurrency(currency).Value(); }

    /// Makes these today's quests.
    void Deal(const std::vector<QuestGoalType>& goals, int seed = 0, QuestType type = QuestType::Daily) {
        auto& savegame = Resolve<QuestFeatureSavegame>();
        std::vector<QuestSavegame> batch;
        batch.reserve(goals.size());
        // The goal must be in the config set of the given type, because the record found is read
        // without a check for its absence. The seed goes into the record as it is; for a weapon
        // goal it chooses the weapon.
        for (const QuestGoalType goal : goals)
            batch.push_back(
                {std::ranges::find(Resolve<QuestConfig>().Set(type).Quests, goal, &QuestData::GoalType)->Id, 1, seed});
        // The live quests still point into the old list.
        std::swap((type == QuestType::Daily ? savegame.Daily : savegame.Weekly).Quests, batch);
        // After the swap batch owns the old records until this method returns, so they outlive the
        // quests that the restart replaces.
        Restart();
        Step(2);
    }

    /// Returns the points that they are worth.
    int Finish(int count) {
        int points = 0;
        for (int index = 0; index < count; ++index) {
            IQuestModel& quest = *Daily().Quests().at(index);
            // Far more than a quest's target, so one call completes it. Nothing is claimed here;
            // that is left to the test, which may claim all, some or none.
            quest.AddToProgress(1e9f);
            points += quest.Data().ClaimRewardAmount;
        }
        return points;
    }
};

TEST(KillTargetTest, RisesFromTheMinimumAndRoundsHalvesToEven) {
    // Rounding is to steps of 50 and comes after the factor: 125 is 2.5 steps and goes to the even
    // 2, giving 100, while 125 times 3 is 375, or 7.5 steps, and goes to 8, giving 400. Rounding
    // first would give 300. Far out, at 400, the target stands at its maximum of 1000.
    const KillTarget target{125, 1000, -0.1f, 50};
    EXPECT_EQ(target.At(1), 100);
    EXPECT_EQ(target.At(1, 3), 400);
    EXPECT_EQ(target.At(11), 700);
    EXPECT_EQ(target.At(400), 1000);
}

TEST_F(QuestsTest, ClaimingPaysEachQuestAndThenTheTier) {
    const int points = Finish(2);
    // Taken before the panel opens, since the tier's payout would otherwise already be part of the
    // sum. The two quests must be worth enough for the first tier and too little for the second,
    // as the last check expects exactly one tier claimed.
    const std::int64_t coins = Held(CurrencyType::Coins) + Daily().TierRewards().front().Payout.Amount;
    Play("tap questsButton \n tap claimBtn \n tap claimBtn \n wait 1 \n key back \n wait 1 \n tap questsButton \n wait "
         "1");

    EXPECT_EQ(Held(CurrencyType::BattlePoints), points);
    EXPECT_EQ(Held(CurrencyType::Coins), coins);
    EXPECT_EQ(Daily().RewardsClaimed().Value(), 1);
}

TEST_F(QuestsTest, WhatWasEarnedIsPaidAfterANightWithTheGameClosed) {
    const int points = Finish(2);
    // One quest is claimed and the other only finished, yet the points expected below are those of
    // both: the new day has to pay the unclaimed one too.
    First().Claim();
    const std::int64_t coins = Held(CurrencyType::Coins) + Daily().TierRewards().front().Payout.Amount;
    // The first restart lands on the next day and the second stays on it, so a payment made twice
    // would show in the sums.
    Play("restart +1d \n wait 1 \n restart \n wait 1");

    EXPECT_EQ(Held(CurrencyType::BattlePoints), points);
    EXPECT_EQ(Held(CurrencyType::Coins), coins);
    // The new day's counts start from zero although the currencies keep what the old day earned.
    EXPECT_EQ(Daily().ClaimedQuestsCount().Value(), 0);
    EXPECT_EQ(Daily().RewardsClaimed().Value(), 0);
}

TEST_F(QuestsTest, ARetiredQuestRenewsTheBatchAndStillCountsForItsTier) {
    Finish(2);
    First().Claim();
    // No quest in the config has this id, as if it had been removed since the batch was saved. The
    // batch is replaced, but the points already earned must still bring the tier's coins.
    Resolve<QuestFeatureSavegame>().Daily.Quests.front().Id = 9999;
    const std::int64_t coins = Held(CurrencyType::Coins) + Daily().TierRewards().front().Payout.Amount;
    Play("restart \n wait 1");

    EXPECT_EQ(Held(CurrencyType::Coins), coins);
    EXPECT_EQ(std::ssize(Daily().Quests()), Resolve<QuestConfig>().Set(QuestType::Daily).QuestCount);
}

TEST_F(QuestsTest, MidnightWaitsForThePanelToClose) {
    const int points = Finish(1);
    Play("tap questsButton \n wait 1 \n clock +1d");
    // The clock has moved on by a day behind the open panel. This update gives the game an
    // occasion to notice it, and the finished quest must still be claimable afterwards.
    Resolve<IBackendModel>().TryUpdateServerConfig();
    Wait(1);
    EXPECT_TRUE(First().IsClaimable().Value());

    Play("key back \n wait 1");
    EXPECT_EQ(Held(CurrencyType::BattlePoints), points);
    // First() now finds a quest of the new day, while the points of the old one were paid as the
    // panel closed.
    EXPECT_FALSE(First().IsCompleted().Value());
}

TEST_F(QuestsTest, ARunCountsTowardsTheTrackedQuestAndShowsIt) {
    Deal({DefeatXEnemies, StartXRuns, WalkXDistance, CollectXpGems});
    Play("tap questsButton \n tap goBtn \n tap playButton \n until touchArea \n strength 5 \n autoplay 12");

    // One run must move all four goals, not only the one whose button started it.
    for (const QuestPtr& quest : Daily().Quests())
        EXPECT_GT(quest->Progress().Value(), 0) << quest->Data().Id;
    const QuestPtr tracked = Resolve<IQuestTrackerModel>().QuestTracked();
    ASSERT_TRUE(tracked);
    EXPECT_TRUE(Shows(fmt::format("{}/{}", tracked->Progress().Value(), tracked->Target())));
}

// A target is written as an amount, in the description as in the progress beside it.
TEST_F(QuestsTest, ATargetReadsTheSameInItsDescriptionAndItsProgress) {
    Deal({CollectXCoins});
    // The last check needs the written amount to differ from the plain digits, which a small
    // target could not promise.
    ASSERT_GE(First().Target(), 1000);
    Play("tap questsButton \n wait 1");
    const std::string target = Formatter::Amount(First().Target());
    EXPECT_TRUE(Shows(fmt::format("0/{}", target)));
    // The spaces keep this from matching the progress, where the amount follows a slash.
    EXPECT_TRUE(Shows(fmt::format(" {} ", target))) << "the description";
    EXPECT_FALSE(Shows(std::to_string(First().Target())));
}

// Four features count kills, each from the bus. Each must hold exactly the deaths of the run, told apart by model and
// life, so that a death published twice, or a counter that hears it twice, fails here.
TEST_F(QuestsTest, EveryCounterOfARunsKillsHoldsExactlyItsDeaths) {
    Deal({DefeatXEnemies});
    ICollectionPersistence& bestiary = Resolve<ICollectionPersistence>();
    const auto bestiaryKills = [&] {
        int kills = 0;
        for (const EnemyNormalType type : EnumValues<EnemyNormalType>())
            kills += bestiary.GetEnemy(type).Count();
        for (const EnemyBossType type : EnumValues<EnemyBossType>())
            kills += bestiary.GetBoss(type).Count();
        return kills;
    };
    // The bestiary keeps its counts from earlier runs, so only the difference over this run can be
    // compared with the deaths.
    const int killedBefore = bestiaryKills();
    // A model that dies in two lives makes two entries, while the same death published twice makes
    // one. A counter that heard it twice would then stand above the size of the set.
    std::set<std::pair<const IEnemyModel*, int>> deaths;
    // Declared after the set, so it is destroyed first and the handler never outlives the deaths
    // it holds by reference.
    Disposer watching;
    Resolve<IGameEventsModel>()
        .OnEnemyDied()
        .Subscribe(
            [&](const EnemyDiedEvent& death) { deaths.emplace(death.EnemyModel, death.EnemyModel->ActivationId()); })
        .AddTo(watching);

    Play("tap questsButton \n tap goBtn \n tap playButton \n until touchArea \n strength 5 \n autoplay 12");
    const int killed = static_cast<int>(deaths.size());
    // With few or no deaths the counters could agree by chance, or all stand at zero.
    ASSERT_GT(killed, 10);
    ASSERT_LT(killed, First().Target()) << "the quest would stop counting";
    EXPECT_EQ(First().Progress().Value(), killed);
    EXPECT_EQ(Resolve<ILevelModel>().EnemiesDefeatedCount(), killed);
    EXPECT_EQ(Resolve<IGameplayStatisticsModel>().TotalEnemiesKilled(), killed);
    EXPECT_EQ(bestiaryKills() - killedBefore, killed);
}

TEST_F(QuestsTest, AnAdFinishesItsQuest) {
    Deal({WatchAd});
    Play("tap questsButton \n tap adButton");
    // Waits for the state rather than for a fixed time, so the test does not depend on how long
    // the ad runs.
    WaitUntil([this] { return First().IsClaimable().Value(); }, "the ad's reward");
}

// The day's three free rewards finish their quest, once equipment has brought the third; two are not enough.
TEST_F(QuestsTest, TheDaysThreeFreeRewardsFinishTheirQuest) {
    Play("chapter 5");
    // Both are drawn once equipment is open: the third reward is its key, and its pieces fuse.
    for (const auto& [type, goal] :
         {std::pair{QuestType::Daily, ClaimAllDailyRewardsAds}, std::pair{QuestType::Weekly, FuseEquipment}}) {
        const std::vector<QuestData>& quests = Resolve<QuestConfig>().Set(type).Quests;
        EXPECT_TRUE(Resolve<QuestValidationModel>().IsValid(*std::ranges::find(quests, goal, &QuestData::GoalType)))
            << EnumName(goal);
    }
    Deal({ClaimAllDailyRewardsAds});
    Play("tap shopButton \n wait 1");
    for (const char* reward : {"gemsReward", "coinsReward", "keyReward"}) {
        EXPECT_FALSE(First().IsClaimable().Value()) << "before " << reward;
        Play(fmt::format("tap {}/adButton \n until AdCard \n until-gone AdCard \n wait 11", reward));
    }
    EXPECT_TRUE(First().IsClaimable().Value());
}

// A fuse at the blacksmith, one by one or in an auto-merge, and a chest opened in the shop count for their quests.
TEST_F(QuestsTest, FusesAndOpenedChestsCountForTheirQuests) {
    Play("chapter 5 \n currency ChestKeySilver 1 \n wait 1");
    Deal({OpenEquipmentChest});
    Deal({FuseEquipment}, 0, QuestType::Weekly);
    // Taken after both deals, as each of them restarts the game. The second deal writes the weekly
    // list and leaves the daily one in place.
    IQuestModel& fuses = *Resolve<IQuestsPoolModel>().QuestsOf(QuestType::Weekly).Quests().at(0);
    ASSERT_EQ(fuses.Data().GoalType, FuseEquipment);
    ASSERT_EQ(First().Data().GoalType, OpenEquipmentChest);

    IEquipmentModel& equipment = Resolve<IEquipmentModel>();
    auto& blacksmith = Resolve<EquipmentFuseModel>();
    // Three copies of one item at one rarity make a single fuse, so the weekly quest moves by one.
    for (int copy = 0; copy < 3; ++copy)
        blacksmith.AddItem(*equipment.Inventory().Find(equipment.AddItem(0, EquipmentRarity::Rare)));
    blacksmith.Fuse();
    EXPECT_EQ(fuses.Progress().Value(), 1);
    for (int copy = 0; copy < 3; ++copy)
        equipment.AddItem(1, EquipmentRarity::Common);
    // The three common pieces give one merge, which takes the count from 1 to 2.
    ASSERT_EQ(blacksmith.AutoMerge().size(), 1u);
    EXPECT_EQ(fuses.Progress().Value(), 2);

    Resolve<IShopModel>().EquipmentGachaModelsById().Values()[0]->Buy();
    EXPECT_EQ(First().Progress().Value(), 1);
}

// A short text with a number takes the form of its count: a quest for one ad reads "0/1 ad".
TEST_F(QuestsTest, AShortTextTakesTheFormOfTheQuestsNumber) {
    Deal({WatchAd, DefeatXBosses});
    const QuestDescriptionBuilder& descriptions = Resolve<QuestDescriptionBuilder>();
    const std::vector<QuestPtr>& quests = Daily().Quests();
    ASSERT_EQ(quests.size(), 2u);
    // Only the end is compared, so the text and markup before it do not matter. Both quests stand
    // at 0, which shows that the noun follows the target: 1 gives "ad" and 2 gives "bosses".
    EXPECT_THAT(descriptions.DescribeProgress(*quests[0]), testing::EndsWith("0/1</color> ad"));
    EXPECT_THAT(descriptions.DescribeProgress(*quests[1]), testing::EndsWith("0/2</color> bosses"));
}

TEST_F(QuestsTest, AFinishedWeekPaysEveryTier) {
    IQuestTypeModel& weekly = Resolve<IQuestsPoolModel>().QuestsOf(QuestType::Weekly);
    for (const QuestPtr& quest : weekly.Quests()) {
        quest->AddToProgress(1e9f);
        quest->Claim();
    }
    // The quests were claimed in code and no tap claims a tier: showing the weekly tab and closing
    // the panel must be enough to pay them all.
    Play("tap questsButton \n tap weeklyTab \n wait 3 \n tap closeButton");
    EXPECT_TRUE(weekly.AllRewardsClaimed());
}

TEST_F(QuestsTest, APlaygroundDoesNotCount) {
    Deal({WalkXDistance});
    Play("playground \n autoplay 2");
    EXPECT_EQ(First().Progress().Value(), 0);
}

TEST_F(QuestsTest, GoalsWithinAWaveStartAnewWithEachWave) {
    Deal({CompleteNoDamageWave, PickupXPowerUpsInWave});
    auto& events = Resolve<IGameEventsModel>();
    // The first wave takes 5 damage and fails the goal, the second takes 0 and meets it, so a
    // damage event of zero does not spoil a wave. Each wave has one pickup; two across two waves
    // must not complete the other quest.
    for (const float damage : {5.0f, 0.0f}) {
        events.OnWaveStarted().OnNext(1);
        events.OnPlayerDamaged().OnNext(damage);
        events.OnBreakableItemPickup().OnNext({});
        events.OnWaveComplete().OnNext({});
    }
    EXPECT_EQ(First().Progress().Value(), 1);
    EXPECT_FALSE(Daily().Quests().back()->IsCompleted().Value());

    // No new wave has started since, so this pickup joins that of the second wave and completes
    // the quest. The count is dropped when a wave starts, not when one ends.
    events.OnBreakableItemPickup().OnNext({});
    EXPECT_TRUE(Daily().Quests().back()->IsCompleted().Value());
}

TEST_F(QuestsTest, AWeaponGoalCountsItsEvolutionAndNoOtherWeapon) {
    // The seed is the weapon's id, which ties the goal to the crossbow.
    Deal({DealXDamageWithWeaponX}, static_cast<int>(WeaponId::Crossbow));
    for (const WeaponId weapon : {WeaponId::Crossbow, WeaponId::EvolutionCrossbow, WeaponId::Bomb})
        Resolve<IGameEventsModel>().OnEnemyDamaged().OnNext(
            {.Source = DamageSourceType::WeaponPrimary, .WeaponId = weapon, .Damage = 10});

    // The crossbow and its evolution add 10 each; with the bomb it would be 30.
    EXPECT_EQ(First().Progress().Value(), 20);
    EXPECT_TRUE(Resolve<IQuestsPoolModel>().HasOpenQuestFor(WeaponId::Crossbow));
    EXPECT_FALSE(Resolve<IQuestsPoolModel>().HasOpenQuestFor(WeaponId::Bomb));
}

TEST_F(QuestsTest, ANewPlayerGetsTheAdFirstAndNothingOutOfReach) {
    // The draw is random, so a single batch could meet the rules by luck.
    for (int draw = 0; draw < 50; ++draw) {
        const auto batch = Resolve<QuestChooserModel>().GenerateNewBatch(QuestType::Daily);
        const QuestSetConfig& set = Resolve<QuestConfig>().Set(QuestType::Daily);
        ASSERT_EQ(std::ssize(batch), set.QuestCount);
        EXPECT_EQ(set.FindQuest(batch[0].Id)->GoalType, WatchAd);
        EXPECT_EQ(set.FindQuest(batch[1].Id)->GoalType, DefeatXEnemies);
        for (const QuestSavegame& record : batch) {
            const QuestData& quest = *set.FindQuest(record.Id);
            // A new player stands at chapter 1, so a quest with a higher minimum, or one whose
            // button leads to the heroes, could not be worked on yet.
            EXPECT_TRUE(quest.Enabled && quest.MinChapter <= 1 && GoLocation(quest.GoalType) != QuestGoBehaviour::Hero);
        }
    }
}

TEST_F(QuestsTest, GoingToTheLatestHardChapterSelectsItInHardMode) {
    Play("chapter 11");
    Resolve<IProgressPersistence>().Hard().SetChapter(3);
    Resolve<IProgressPersistence>().Hard().SetOneTimeRewardCollectedInChapter(2);
    Deal({FinishXHardModeRuns}, 0, QuestType::Weekly);
    auto& card = Resolve<IMainScreenChapterModel>();
    card.SetMode(GameMode::Hard);
    // Leaves the Hard card on chapter 1 and the screen in Normal, so the quest's button has to
    // change both the mode and the chapter to pass.
    card.SetLevel(1);
    card.SetMode(GameMode::Normal);
    // The wheel's event opens its panel by itself first.
    Play("tap normal_panel/closeButton \n tap questsButton \n tap weeklyTab \n tap goBtn");

    EXPECT_EQ(card.SelectedChapter().Value().Mode, GameMode::Hard);
    EXPECT_EQ(card.SelectedChapter().Value().Chapter, 3);
    EXPECT_TRUE(Resolve<IQuestTrackerModel>().QuestTracked());
}

} // namespace

} // namespace brackwold
