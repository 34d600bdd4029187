/*
 * Enters the test playground through the main screen's cheat and checks its preset, its enemy
 * controls and its run through the weapons. Each test calls EnterPlayground before anything else,
 * since the level, the spawner and the power-ups are read from a wave that is under way. The
 * options are then pressed through the overlay and their effect is read from those models.
 */
#include "game/enemies/i_enemy_spawner.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/i_tome_model.h"
#include "game/powerups/i_weapon_model.h"
#include "game/run/level/i_level_model.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/i_player_level_model.h"
#include "tests/game/devtools/overlay_test.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

class TestPlaygroundTest : public OverlayTest {
protected:
    void EnterPlayground() {
        Open("MainScreen");
        Run("MainScreen", "LoadTestPlayground");
        WaitUntil(
            [this] {
                // The level model need not exist yet while the playground loads, so it is tried
                // for on each check and null counts as not ready.
                const auto* level = TryResolve<ILevelModel>();
                return level && level->WaveInProgress();
            },
            "the playground's wave");
    }
};

TEST_F(TestPlaygroundTest, TheMainScreensCheatStartsThePlaygroundOnItsPreset) {
    EnterPlayground();
    // The first preset of the playground's tuning: god mode, no level-ups, the hero's weapon, a fire orb of level 3
    // and a tome of level 2, and forty goblins at most.
    EXPECT_EQ(Resolve<ILevelModel>().GameMode(), GameMode::TestPlayground);
    EXPECT_TRUE(Resolve<ICheatPlayerHealthModel>().GodModeEnabled().Value());
    EXPECT_TRUE(Resolve<IDebugPlayerLevelModel>().IgnoreExperienceGain());
    const auto& pool = Resolve<IPowerUpsPool>();
    // Levels count from 0 here, so the preset's level 3 reads as 2 and its level 2 as 1. The
    // hero's weapon needs only 0 or more, which means that it is held.
    EXPECT_EQ(pool.Weapon(WeaponId::FireOrb).Level().Value(), 2);
    EXPECT_EQ(pool.Tome(TomeId::WeaponArea).Level().Value(), 1);
    EXPECT_GE(pool.Weapon(Resolve<IHeroModel>().InitialWeapon()).Level().Value(), 0);
    const EnemySpawnerTestPlaygroundSettings settings = Resolve<IEnemySpawner>().TestPlaygroundSettings();
    EXPECT_TRUE(settings.SpawningEnabled);
    EXPECT_EQ(settings.MaxEnemies, 40);
    EXPECT_EQ(CountOf("_Categories", "+Test Playground"), 1);
}

TEST_F(TestPlaygroundTest, TheEnemyChoiceStaysWithinTheKindsAndTheFieldCanBeCleared) {
    EnterPlayground();
    Open("Test Playground");
    auto& spawner = Resolve<IEnemySpawner>();
    const int count = static_cast<int>(spawner.AllEnemyIds().size());
    // The index is set straight in the spawner's settings to reach each end of the list. Prev at 0
    // and Next at count - 1 must leave it alone and not wrap round.
    spawner.TestPlaygroundSettings().EnemyIndexToSpawn = 0;
    Run("Test Playground", "Prev");
    EXPECT_EQ(spawner.TestPlaygroundSettings().EnemyIndexToSpawn, 0);
    spawner.TestPlaygroundSettings().EnemyIndexToSpawn = count - 1;
    Run("Test Playground", "Next");
    EXPECT_EQ(spawner.TestPlaygroundSettings().EnemyIndexToSpawn, count - 1);
    EXPECT_FALSE(Value<std::string>("Test Playground", "Enemy").empty());

    Option("Test Playground", "EnemyHealthFactor")->Set(CheatValue(3.0));
    EXPECT_DOUBLE_EQ(Value<double>("Test Playground", "EnemyHealthFactor"), 3.0);

    Play("wait 5");
    // Without an enemy on the field, the count of 0 at the end would prove nothing about the
    // clearing.
    ASSERT_GT(spawner.EnemyCount(), 0);
    // Spawning goes off before the clearing, or new enemies could arrive during the wait and spoil
    // the count.
    Option("Test Playground", "SpawningEnabled")->Set(CheatValue(false));
    Run("Test Playground", "ClearEnemies");
    Play("wait 2");
    EXPECT_EQ(spawner.EnemyCount(), 0);
}

TEST_F(TestPlaygroundTest, TheWeaponTestEndsOnTheHerosOwnWeaponAlone) {
    EnterPlayground();
    Open("Test Playground");
    // A short turn for each weapon lets the whole run finish within the script's wait.
    Option("Test Playground", "TestDurationPerWeapon")->Set(CheatValue(0.1));
    Run("Test Playground", "TestAllWeapons");
    Play("wait 30 \n expect Test finished");
    const auto& pool = Resolve<IPowerUpsPool>();
    const WeaponId own = Resolve<IHeroModel>().InitialWeapon();
    // The comparison works both ways: the hero's own weapon must be held, at level 0 or above, and
    // every other one must be below 0.
    for (const auto& [id, weapon] : pool.Weapons())
        EXPECT_EQ(weapon->Level().Value() >= 0, id == own) << EnumName(id);
    EXPECT_TRUE(Resolve<IEnemySpawner>().TestPlaygroundSettings().SpawningEnabled);
}

} // namespace
} // namespace brackwold
