/*
 * Checks the sorting orders that decide which enemies are drawn over which. A kind's order comes
 * from its rank among the kinds it is listed with, counted from one of two bases, ordinary or
 * elite. Two tests call the static DrawOrders on a catalogue built here, with no run behind it.
 * The third starts a real run, works out the expected kinds from the level's configuration, and
 * compares spawned enemies with the provider's answers.
 */
#include "engine/animation/rig.h"
#include "game/enemies/enemy_collection_config.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/enemies/views/enemy_animation.h"
#include "game/enemies/views/enemy_view.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/level_asset_provider.h"
#include "game/run/level/level_config.h"
#include "game/run/loot_goblin/loot_goblin_determination_model.h"
#include "tests/game/run_fixture.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

using enum EnemyNormalType;

constexpr int Default = ILevelAssetProvider::DefaultEnemySortingOrder;
constexpr int Elite = ILevelAssetProvider::EliteEnemySortingOrder;

CollectionEnemyData Kind(EnemyNormalType type, float radius, bool flies = false, bool isElite = false) {
    CollectionEnemyData kind;
    kind.Type = type;
    kind.ColliderRadius = radius;
    kind.IgnoreObstacles = flies;
    kind.IsElite = isElite;
    return kind;
}

EnemyCollectionConfig Catalogue(const std::vector<CollectionEnemyData>& kinds) {
    EnemyCollectionConfig catalogue;
    for (const CollectionEnemyData& kind : kinds)
        catalogue.EnemiesById.Add(kind.Type, kind);
    return catalogue;
}

TEST(EnemyDrawOrder, WalkersComeBeforeFlyersAndSmallBeforeLargeWithElitesAboveTheRest) {
    const EnemyCollectionConfig catalogue = Catalogue({
        Kind(Bat, 0.2f, true),
        Kind(Ogre, 0.6f),
        Kind(SkeletonArmored, 0.45f, false, true),
        Kind(Goblin2, 0.3f),
        Kind(Goblin1, 0.3f),
        Kind(Ghost, 0.4f, true, true),
    });
    const auto orders = LevelAssetProvider::DrawOrders(catalogue.EnemiesById.Keys(), catalogue);
    // By rank: the goblins in the order named, the armoured skeleton, the ogre, the bat, the ghost.
    EXPECT_EQ(orders.Keys(), catalogue.EnemiesById.Keys());
    // Both goblins have a radius of 0.3, and the tie goes by the order of the list: Goblin2 is
    // named first, so it takes rank 0.
    EXPECT_EQ(orders.GetValue(Goblin2), Default);
    EXPECT_EQ(orders.GetValue(Goblin1), Default + 1);
    // Elites share one count of ranks with the rest. The skeleton's 0.45 puts it third among the
    // walkers, so it gets Elite + 2, and the ogre goes on with 3.
    EXPECT_EQ(orders.GetValue(SkeletonArmored), Elite + 2);
    EXPECT_EQ(orders.GetValue(Ogre), Default + 3);
    EXPECT_EQ(orders.GetValue(Bat), Default + 4);
    EXPECT_EQ(orders.GetValue(Ghost), Elite + 5);
}

TEST(EnemyDrawOrder, AnyNumberOfKindsStaysInItsBand) {
    std::vector<CollectionEnemyData> kinds;
    kinds.reserve(30);
    // Radii grow with the number, so a kind's rank is its index.
    for (int type = 0; type < 30; ++type)
        kinds.push_back(Kind(static_cast<EnemyNormalType>(type), 0.1f * static_cast<float>(type + 1)));
    kinds.back().IsElite = true;
    const EnemyCollectionConfig catalogue = Catalogue(kinds);
    const auto orders = LevelAssetProvider::DrawOrders(catalogue.EnemiesById.Keys(), catalogue);
    EXPECT_EQ(orders.GetValue(kinds[0].Type), Default);
    // Rank 28 is the last ordinary one here and has to stay below the first elite order, or a
    // plain enemy could cover an elite.
    EXPECT_EQ(orders.GetValue(kinds[28].Type), Elite - 1);
    EXPECT_EQ(orders.GetValue(kinds[29].Type), Elite + ILevelAssetProvider::EnemySortingOrderSpan - 1);
}

class LevelAssetTest : public GameTest {};

TEST_F(LevelAssetTest, ALevelsKindsAndItsBossesMinionsDrawInTheirOrder) {
    // The fourth chapter ends with the spider, which hatches spiders, and has a bonus wave.
    StartRun(*this, {.Chapter = 4});
    const LevelConfig& level = Resolve<ILevelModel>().LevelConfig();
    ASSERT_NE(level.FirstBossWave(), nullptr);
    ASSERT_TRUE(level.HasBonusWave());
    const auto& catalogue = Resolve<const EnemyCollectionConfig>();
    const auto& provider = Resolve<LevelAssetProvider>();

    // The keys are compared as a sequence, so the order of the pushes counts: the level's own
    // kinds, the new ones of the bonus wave, the boss's new minions, then the loot goblin. The
    // count checks keep a kind from being listed twice.
    std::vector<EnemyNormalType> expected = level.AllEnemyIds();
    for (const EnemySubWaveData& subWave : level.BonusWaveConfig->LevelWaveData.SubWaves)
        for (const EnemySpawnRateData& enemy : subWave.Enemies)
            if (std::ranges::count(expected, enemy.EnemyId) == 0)
                expected.push_back(enemy.EnemyId);
    for (const EnemyNormalType minion : catalogue.Boss(level.FirstBossWave()->BossType).EnemiesSpawned)
        if (std::ranges::count(expected, minion) == 0)
            expected.push_back(minion);
    if (Resolve<LootGoblinDeterminationModel>().IsNeedToSpawnLootGoblin())
        expected.push_back(EnemyNormalType::LootGoblin);
    EXPECT_EQ(provider.SortingOrders().Keys(), expected);

    Wait(3);
    const std::vector<SpawnedEnemy>& spawned = Resolve<IEnemySpawner>().SpawnedEnemies();
    ASSERT_FALSE(spawned.empty());
    for (const SpawnedEnemy& enemy : spawned) {
        const EnemyNormalType type = enemy.Model->EnemyId().GetNormalEnemyType();
        // The order is read from the rig of the spawned view, which shows that the provider's
        // number has reached what is drawn.
        EXPECT_EQ(enemy.View->Animation().GetRig().SortingOrder(), provider.GetSortingOrder(type)) << EnumName(type);
    }
}

} // namespace
} // namespace brackwold
