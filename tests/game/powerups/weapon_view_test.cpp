/*
 * Exercises projectiles, aiming, burning areas and shock waves directly, without a weapon that
 * fires them. The fixture disables every power-up in the pool, then spawns dummies without drops
 * and builds projectiles by hand. The tests read the outcome from the enemies' health, from the
 * count of active fires and from a projectile that counts its calls to one hook. Time moves only
 * through the fixture's stepping and waiting calls, so the checks between them see a frozen
 * moment.
 */
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/enemies/enemy_settings.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/enemies/views/enemy_view.h"
#include "game/powerups/areas/i_burning_area_spawner.h"
#include "game/powerups/areas/shock_wave_view.h"
#include "game/powerups/areas/weapon_burning_area_view.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/models/shot_aim_strategy.h"
#include "game/powerups/power_ups_config.h"
#include "game/powerups/views/projectile_view.h"
#include "game/run/level/level_wave_data.h"
#include "tests/game/run_fixture.h"

namespace brackwold {
namespace {

class CountingProjectileView final : public ProjectileView {
public:
    COMPONENT(CountingProjectileView);

    int Ends = 0;

private:
    // The override only counts, so reaching the limit does not end the projectile here and it can
    // fly on into further enemies.
    void OnMaxPenetrationReached() override { ++Ends; }
};

/// A run whose hero is unarmed.
class WeaponViewTest : public RunTest {
protected:
    // High enough that a hit of 10 leaves a dummy alive, with its health fraction just under 1.
    static constexpr int Health = 1000;

    WeaponViewTest() {
        for (IPowerUpModel* powerUp : Resolve<IPowerUpsPool>().PowerUpModels())
            powerUp->Disable();
    }

    IEnemyModel& SpawnDummy(Vec2 position) {
        return Resolve<IEnemySpawner>().SpawnEnemy(position, _dummy, _noDrops).Model();
    }

    CountingProjectileView& Fire(Vec2 position, const ShootDto& shot) {
        Node& node = Resolve<Scene>().CreateNode("projectile");
        node.SetLayer(LayerHash::PlayerWeapon);
        node.SetPosition(position);
        node.Add<Body>();
        auto& view = node.Add<CountingProjectileView>();
        node.Add<CircleCollider>();
        view.Initialize(shot);
        view.SetMovementSpeed({20, 0});
        return view;
    }

    int CountFires() {
        const auto fires = Resolve<Scene>().Root().GetAllInChildren<WeaponBurningAreaView>();
        return static_cast<int>(std::ranges::count_if(fires, &Component::IsActive));
    }

private:
    EnemySettings _dummy{.Type = EnemyNormalType::Goblin1, .Stats = {.HitPoints = Health}};
    EnemyDropRateSettings _noDrops;
};

TEST_F(WeaponViewTest, AProjectileReportsItsLastPenetrationOnceAndThenTheEndOfItsTime) {
    const std::array enemies{&SpawnDummy({-3, 6}), &SpawnDummy({0, 6}), &SpawnDummy({3, 6})};
    const CountingProjectileView& view = Fire({-6, 6}, {.ProjectileDamage = 10, .Duration = 1, .MaxPenetration = 2});

    Wait(0.9f);
    // At speed 20 the projectile passes the last dummy, 9 units away, after about 0.45 seconds.
    // All three are hurt although the limit is 2, and the limit is reported once, not again for
    // the third enemy.
    EXPECT_EQ(view.Ends, 1);
    for (const IEnemyModel* enemy : enemies)
        EXPECT_LT(enemy->HealthFraction(), 1);
    Wait(0.2f);
    // The duration of 1 has now run out, and its end arrives through the same hook as the
    // penetration limit.
    EXPECT_GT(view.Ends, 1);
}

TEST_F(WeaponViewTest, ARingOfShotsIsEvenAndTurnsWhileAWandAimsAtTheNearestEnemy) {
    const IEnemyModel& nearest = SpawnDummy({0, 3});
    const auto aimOf = [this](WeaponId weapon) -> IShotAimStrategy& {
        return CreateAimStrategy(InnermostScope(), Resolve<const PowerUpsConfig>().GetWeaponConfig(weapon).Aim);
    };
    IShotAimStrategy& ring = aimOf(WeaponId::Boomerang);
    ShootDto first{.ProjectileAmount = 4};
    ring.ApplyAimStrategy(first);
    Step(10);
    // The copy keeps the amount of 4, so both rings have the same layout and differ only by the
    // ten steps between them.
    ShootDto later = first;
    ring.ApplyAimStrategy(later);
    aimOf(WeaponId::IceWand).ApplyAimStrategy(later);

    // Four even shots lie 90 degrees apart, which puts the second one at a right angle to the
    // first.
    EXPECT_NEAR(Distance(first.ProjectileTargetsDirection[1], Vec2::Right()), 0, 1e-5f);
    EXPECT_LT(SignedAngle(first.ProjectileTargetsDirection[0], later.ProjectileTargetsDirection[0]), 0);
    EXPECT_EQ(&later.EnemyTargets[0]->Model(), &nearest);
}

TEST_F(WeaponViewTest, AFireBurnsWhatIsInItAndASecondOneRenewsIt) {
    const IEnemyModel& inside = SpawnDummy({0, 6});
    const IEnemyModel& outside = SpawnDummy({6, 6});
    const auto light = [this](Vec2 position) {
        Resolve<IBurningAreaSpawner>().Spawn(position, WeaponId::Bomb, 2, StatusEffectDto::Burn(5, 1, 0.5f, 1), false);
    };

    light({0, 6});
    light({0, -6});
    Wait(0.7f);
    // This lands 1 unit from the first fire and renews it instead of adding a third, so the count
    // stays at 2. At 1.4 seconds the fire at {0, -6} is out while the renewed one is only 0.7
    // seconds old; at 1.8 seconds that one is gone too.
    light({1, 6});
    EXPECT_EQ(CountFires(), 2);
    EXPECT_LT(inside.HealthFraction(), 1);
    EXPECT_EQ(outside.HealthFraction(), 1);
    Wait(0.7f);
    EXPECT_EQ(CountFires(), 1);
    Wait(0.4f);
    EXPECT_EQ(CountFires(), 0);
}

TEST_F(WeaponViewTest, AShockWaveKillsCommonEnemiesAsItReachesThem) {
    const IEnemyModel& enemy = SpawnDummy({0, 10});
    auto& wave = InstantiateTemplateForComponent<ShockWaveView>(InnermostScope(), "powerups/shock_wave");

    wave.EmitShockWave();
    Step(2);
    // The dummy stands 10 units away, so being alive after two steps shows that death comes with
    // the front of the wave and not with its launch.
    EXPECT_FALSE(enemy.IsDead());
    WaitUntil([&] { return enemy.IsDead(); }, "the enemy's death", 1);
    WaitUntil([&] { return !wave.IsRunning(); }, "the end of the wave", 1);
}

} // namespace
} // namespace brackwold
