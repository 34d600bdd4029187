#include "base/lifetime/disposer.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/economy/transaction_data.h"
#include "game/enemies/enemy_hit_dto.h"
#include "game/enemies/i_enemy_model.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_level_starter_model.h"
#include "game/run/loot_goblin/global_enemies_savegame.h"
#include "game/run/loot_goblin/loot_goblin_config.h"
#include "game/run/pickups/drops/enemy_drop_item_view.h"
#include "game/run/pickups/i_chest_pickup_model.h"
#include "game/run/player/player_hero_view.h"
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
    // Still owed while its wave is in play, as a game that dies now plays the wave again.
    EXPECT_TRUE(Goblin().IsNeedToSpawnLootGoblin);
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

/// Whether the game dies after the goblin's chest has paid or before, and the way out of the resume panel.
struct GoblinDeath {
    const char* Name;
    bool ChestPaid;
    const char* Button;
};

class LootGoblinReplayTest : public LootGoblinTest, public testing::WithParamInterface<GoblinDeath> {
protected:
    std::int64_t Gems() const { return Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Gems).Value(); }

    /// Plays on until the goblin comes, or for so many seconds.
    IEnemyModel* AwaitGoblin(float seconds) {
        IEnemyModel* goblin = nullptr;
        Disposer watching;
        Resolve<IGameEventsModel>()
            .OnEnemySpawned()
            .Subscribe([&goblin](IEnemyModel* enemy) {
                if (enemy->EnemyId() == EnemyId::Normal(EnemyNormalType::LootGoblin))
                    goblin = enemy;
            })
            .AddTo(watching);
        const ILevelModel& level = Resolve<ILevelModel>();
        for (float played = 0; !goblin && !level.IsLevelCompleted() && !level.IsGameOver() && played < seconds;
             played += 0.25F)
            Play("autoplay 0.25");
        return goblin;
    }

    /// Fells the goblin, and brings the chest that it leaves to the hero, who takes it.
    void TakeItsChest(IEnemyModel& goblin) {
        const std::int64_t before = Gems();
        goblin.Hit({.Source = DamageSourceType::WeaponSecondary, .Damage = 1e6F});
        Step(1);
        const PlayerHeroView& hero = Resolve<PlayerHeroView>();
        const Node* scene = &hero.GetNode();
        while (scene->Parent())
            scene = scene->Parent();
        for (EnemyDropItemView* drop : scene->GetAllInChildren<EnemyDropItemView>())
            if (drop->ItemType() == EnemyDropItemType::LootGoblinChest && drop->GetNode().IsActive())
                drop->Transform().SetPosition(hero.Position());
        for (int tries = 0; Gems() == before && tries < 40; ++tries)
            Play("autoplay 0.25");
        ASSERT_EQ(Gems(), before + 10);
    }
};

// The goblin's chest pays an item at once, in the middle of its wave, and a continued run plays that wave again. The
// run is owed its goblin until the chest has paid: a game that dies after that keeps the item and meets no goblin
// again, one that dies before meets the goblin again in the continued run, whose chest then pays.
TEST_P(LootGoblinReplayTest, ItsChestPaysOnceHoweverTheRunComesBack) {
    const auto [name, chestPaid, button] = GetParam();
    Unlocks->JewelsUnlockChapter = 0;
    Config->SpawnChances = {1, 1, 1};
    Config->SpawnTimeWaveBeginOffset = 1;
    Config->SpawnTimeWaveEndOffset = 1000;
    Config->Rewards = {
        {.Type = LootGoblinRewardType::Item, .Item = Resolve<const ItemCatalog>().Currency(CurrencyType::Gems, 10)}};
    Play("chapter 4");
    Goblin().IsNeedToSpawnLootGoblin = true;
    Play("run --chapter 3 \n strength 5");
    IEnemyModel* goblin = AwaitGoblin(600);
    ASSERT_TRUE(goblin);
    const int wave = Resolve<ILevelModel>().CurrentWaveIndex().Value();
    const std::int64_t before = Gems();
    if (chestPaid)
        TakeItsChest(*goblin);
    ASSERT_EQ(Resolve<ILevelModel>().CurrentWaveIndex().Value(), wave);
    ASSERT_FALSE(Resolve<ILevelModel>().IsWaveCleared().Value());

    Play(fmt::format("background \n crash \n foreground \n wait 1 \n expect Wave {} \n tap {} \n wait 1", wave + 1,
                     button));
    EXPECT_EQ(Gems(), chestPaid ? before + 10 : before);
    if (std::string_view(button) == "abortButton")
        return;
    Play("strength 5");
    // The rest of the run, as far as the boss, brings the goblin again only if its chest had not paid.
    goblin = AwaitGoblin(600);
    EXPECT_EQ(goblin != nullptr, !chestPaid);
    if (goblin)
        TakeItsChest(*goblin);
    EXPECT_EQ(Gems(), before + 10);
}

INSTANTIATE_TEST_SUITE_P(Replay, LootGoblinReplayTest,
                         testing::Values(GoblinDeath{"paid_continue", true, "continueButton"},
                                         GoblinDeath{"paid_abandon", true, "abortButton"},
                                         GoblinDeath{"unpaid_continue", false, "continueButton"}),
                         [](const testing::TestParamInfo<GoblinDeath>& info) { return info.param.Name; });

} // namespace

} // namespace brackwold
