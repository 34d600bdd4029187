/*
 * Plays out a live run and compares what the run reports as picked up, in order, with what each
 * test dropped. The fixture turns pickup spawning off and records the reported types in one list,
 * so a test drops items, lets time pass or calls the magnet, then reads that list. The chest is
 * judged by power-up levels instead, and the last test needs no run, just a config.
 */
#include "base/collections/sequences.h"
#include "game/powerups/i_power_up_model.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/pickups/drops/enemy_drop_item_view.h"
#include "game/run/pickups/enemy_drop_config.h"
#include "game/run/pickups/i_chest_pickup_model.h"
#include "game/run/pickups/i_enemy_drop_item_spawner.h"
#include "game/run/pickups/i_magnet_item_effect.h"
#include "game/run/pickups/level_up/i_power_up_selection_model.h"
#include "game/run/player/player_hero_view.h"
#include "tests/game/run_fixture.h"

namespace brackwold {

namespace {

using enum EnemyDropItemType;

class PickUpTest : public RunTest {
protected:
    PickUpTest() {
        Resolve<IDebugDropItemSpawner>().SetDisablePickUpSpawning(true);
        Resolve<IGameEventsModel>()
            .OnPickedUpItem()
            .Subscribe([this](EnemyDropItemType type) { Applied.push_back(type); })
            .AddTo(_lifetime);
    }

    void Drop(EnemyDropItemType type, float distance) {
        Spawner.SpawnPickUp(type, Resolve<PlayerHeroView>().Position() + Vec2::Up() * distance);
    }

    // The constant added for each model cancels out when two counts are compared, so a difference
    // between calls is the number of levels gained, provided the pool keeps the same models.
    int CountLevels() {
        return Sum(Resolve<IPowerUpsPool>().PowerUpModels(), [](auto* model) { return model->Level().Value() + 1; });
    }

    IEnemyDropItemSpawner& Spawner = Resolve<IEnemyDropItemSpawner>();
    IMagnetItemEffect& Magnet = Resolve<IMagnetItemEffect>();
    std::vector<EnemyDropItemType> Applied;

private:
    Disposer _lifetime;
};

} // namespace

TEST_F(PickUpTest, TheHeroCollectsWhatIsNearAndTheMagnetTheRest) {
    Drop(XpSmall, 1);
    Drop(Health, 60);
    Wait(1);
    EXPECT_EQ(Applied, std::vector{XpSmall});

    Magnet.InitiateOneTimeMagnetism();
    // The second call finds the same item already wanted, and health must still be reported once.
    Magnet.InitiateOneTimeMagnetism();
    Wait(2);
    EXPECT_EQ(Applied, (std::vector{XpSmall, Health}));
}

TEST_F(PickUpTest, AViewThatIsReusedIsNotMovedByItsOldFlight) {
    Drop(XpSmall, 12);
    const EnemyDropItemView* view = Spawner.SpawnedItems()[0];
    Magnet.InitiateOneTimeMagnetism();
    // Short enough to leave the item in mid-flight when the instant pickup ends it.
    Wait(0.05f);
    Magnet.PickUpItemsInstantly();
    Drop(XpSmall, 12);
    // Without the same view coming back from the pool, the position check below would prove
    // nothing.
    ASSERT_EQ(Spawner.SpawnedItems()[0], view);

    const Vec2 position = view->Position();
    Wait(1);
    EXPECT_EQ(view->Position(), position);
    EXPECT_EQ(Applied, std::vector{XpSmall});
}

TEST_F(PickUpTest, TheSweepAfterAWaveThrowsHealthAway) {
    Drop(Health, 12);
    Drop(XpSmall, 12);
    const Task<> sweep = Magnet.InitiateFinalMagnetism();
    EXPECT_FALSE(sweep.IsCompleted());
    Wait(1.5f);
    EXPECT_TRUE(sweep.IsCompleted());
    EXPECT_EQ(Applied, std::vector{XpSmall});
}

TEST_F(PickUpTest, AChestWaitsForTheLevelUpsAndUpgradesWhatIsOwned) {
    const int before = CountLevels();
    IPowerUpSelectionModel& selection = Resolve<IPowerUpSelectionModel>();
    selection.SetEnableAutoSelect(true);
    selection.QueueUpgrade();
    // The queued upgrade holds the chest back, so no level changes until the queue is cleared.
    Resolve<IChestPickupModel>().PickUpChest(Chest, 3);
    EXPECT_EQ(CountLevels(), before);

    selection.ClearQueue();
    Wait(0.1f);
    EXPECT_EQ(CountLevels(), before + 3);
    // All three levels went to the one active power-up, and none switched on a new one.
    EXPECT_EQ(std::ranges::count_if(Resolve<IPowerUpsPool>().PowerUpModels(), &IPowerUpModel::IsActive), 1);
}

TEST(EnemyDropConfigTest, ChestBoundsAreCumulative) {
    EnemyDropConfig config;
    // Each pair is an amount and the roll it stays below: 59 gives 1, 60 gives 3, and 90 is past
    // both bounds and falls to the entry with -1.
    config.ChestPickUpMappings = {{5, -1}, {3, 90}, {1, 60}};
    for (const auto& [roll, amount] : {std::pair(0, 1), {59, 1}, {60, 3}, {89, 3}, {90, 5}})
        EXPECT_EQ(config.ChestAmountFor(roll), amount) << roll;
}

} // namespace brackwold
