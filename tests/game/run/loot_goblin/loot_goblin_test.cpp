#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/economy/transaction_data.h"
#include "game/enemies/i_enemy_model.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_level_starter_model.h"
#include "game/run/loot_goblin/global_enemies_savegame.h"
#include "game/run/loot_goblin/loot_goblin_config.h"
#include "game/run/pickups/i_chest_pickup_model.h"
#include "game/services/ads/i_ad_service.h"
#include "tests/game/changed_tuning.h"
#include "tests/game/run_fixture.h"

namespace brackwold {

namespace {

class LootGoblinTest : public GameTest {
protected:
    LootGoblinSavegame& Goblin() const { return Resolve<GlobalEnemiesSavegame>().LootGoblin; }

    bool Grants(GameMode mode) const {
        Resolve<IGameEventsModel>().OnRunStarted().OnNext(mode);
        return Goblin().IsNeedToSpawnLootGoblin;
    }

    ChangedTuning<LootGoblinConfig> Config{Resolve<LootGoblinConfig>()};
    ChangedTuning<FeatureUnlockConfig> Unlocks{Resolve<FeatureUnlockConfig>()};
};

TEST_F(LootGoblinTest, ADayHasOnlySoManyAndOnlyInUnlockedCampaignRuns) {
    Config->SpawnChances = {1, 1, 1};
    EXPECT_FALSE(Grants(GameMode::Normal));
    Unlocks->JewelsUnlockChapter = 0;
    EXPECT_FALSE(Grants(GameMode::HeroPlayground));
    EXPECT_TRUE(Grants(GameMode::Normal));
    EXPECT_TRUE(Grants(GameMode::Hard));
    EXPECT_FALSE(Grants(GameMode::Normal));

    Restart();
    EXPECT_EQ(Goblin().SpawnCountToday, 2);
    Restart(TimeSpan::FromDays(1));
    WaitUntil([this] { return Goblin().SpawnCountToday == 0; }, "the new day", 3);
}

TEST_F(LootGoblinTest, AResumedRunBringsTheGoblinThatItIsOwed) {
    constexpr int LastWaveBeforeTheBoss = 8;
    Goblin().IsNeedToSpawnLootGoblin = true;
    Config->SpawnTimeWaveBeginOffset = 1;
    Config->SpawnTimeWaveEndOffset = 1000;
    Disposer watching;
    int goblins = 0;
    Resolve<IGameEventsModel>()
        .OnEnemySpawned()
        .Subscribe(
            [&](IEnemyModel* enemy) { goblins += enemy->EnemyId() == EnemyId::Normal(EnemyNormalType::LootGoblin); })
        .AddTo(watching);

    StartRun(*this, {.Wave = LastWaveBeforeTheBoss});
    Wait(1.1f);
    EXPECT_EQ(goblins, 1);
    EXPECT_FALSE(Goblin().IsNeedToSpawnLootGoblin);
}

// A hero's try-out publishes no run start, so it finds the flag of the last real run; its waves are not normal ones.
TEST_F(LootGoblinTest, AHeroTryOutLeavesTheGoblinOfAnotherRunAlone) {
    Goblin().IsNeedToSpawnLootGoblin = true;
    Resolve<ILevelStarterModel>().StartHeroPlayground(HeroId::Knight);
    WaitUntil(
        [this] {
            const auto* level = TryResolve<ILevelModel>();
            return level && level->WaveInProgress();
        },
        "the try-out's wave");
    Wait(5);
    EXPECT_EQ(Resolve<ILevelModel>().GameMode(), GameMode::HeroPlayground);
    EXPECT_TRUE(Goblin().IsNeedToSpawnLootGoblin);
}

TEST_F(LootGoblinTest, EveryItemOfItsChestPaysSomething) {
    StartRun(*this);
    for (const LootGoblinRewardDto& reward : Config->Rewards) {
        if (reward.Type != LootGoblinRewardType::Item)
            continue;
        const ItemDto item =
            Resolve<IScalableRewardsCalculator>().ReplaceDTOs(reward.Item.value(), ScalableMethod::GameRewards, true);
        const ItemList payout =
            Resolve<ITransactionProcessor>().Process(TransactionData::Receive(item, TransactionSource::LevelReward));
        ASSERT_EQ(payout.size(), 1u);
        EXPECT_GT(payout[0].Amount, 0);
    }
}

// The ad on the goblin's chest multiplies what it held, and the game saves as the ad closes: a game that dies then has
// the whole of it.
TEST_F(LootGoblinTest, TheAdsShareOfItsChestIsKeptByAGameThatDiesAsTheAdCloses) {
    Config->Rewards = {
        {.Type = LootGoblinRewardType::Item, .Item = Resolve<const ItemCatalog>().Currency(CurrencyType::Gems, 10)}};
    StartRun(*this);
    const auto gems = [this] { return Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Gems).Value(); };
    const std::int64_t before = gems();
    Resolve<IChestPickupModel>().PickUpChest(EnemyDropItemType::LootGoblinChest);
    Play("tap tapToContinueButton \n tap doubleRewardsAdBtn");
    const std::int64_t shown = gems() - before;
    ASSERT_GT(shown, 0);
    bool watched = false;
    Disposer watching;
    Resolve<IAdService>().OnAdWatchSuccess().Subscribe([&watched] { watched = true; }).AddTo(watching);
    WaitUntil([&watched] { return watched; }, "the ad's end");
    Crash();
    EXPECT_EQ(gems(), before + shown * Config->RewardWithAdMultiplier);
}

} // namespace

} // namespace brackwold
