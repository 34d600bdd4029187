/*
 * Declares the test playground's options and carries out their actions. Most options hold no state
 * of their own: their getters and setters go straight to the spawner's settings or to the enemy
 * factors, so a change applies to the running game. Code that changes such a setting behind an
 * option's back calls OnPropertyChanged with the option's name, so that the shown value is read
 * again. The weapon test is a coroutine that shows the heroes first and the weapons after them,
 * with SwitchToWeapon preparing each step.
 */
#include "game/devtools/playground/test_playground_cheats.h"

#include "base/inject/container.h"
#include "base/tasks/waits.h"
#include "game/enemies/enemy_collection_config.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/meta/chapters/i_chapter_scaling_model.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/i_weapon_model.h"
#include "game/run/level/i_level_model.h"
#include "game/run/player/animation/humanoid_animation.h"
#include "game/run/player/heroes/hero_config.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "game/run/player/i_player_hero.h"
#include "game/ui/messages/i_generic_message_service.h"

#include <algorithm>

namespace brackwold {

TestPlaygroundCheats::TestPlaygroundCheats() {
    DeclareAction("Prev", [this] { StepEnemy(-1); }, 0);
    DeclareValue<std::string>(
        "Enemy",
        [this] {
            // An index outside the list, as when there are no enemies at all, shows as an empty
            // name. The option gets no setter, so the enemy is changed through Prev and Next.
            const auto& ids = _spawner.AllEnemyIds();
            const int index = _spawner.TestPlaygroundSettings().EnemyIndexToSpawn;
            return index >= 0 && index < static_cast<int>(ids.size()) ? _enemies.Enemy(ids[index]).Name()
                                                                      : std::string();
        },
        {}, 1);
    DeclareAction("Next", [this] { StepEnemy(1); }, 2);
    DeclareValue<bool>(
        "SpawningEnabled", [this] { return _spawner.TestPlaygroundSettings().SpawningEnabled; },
        [this](bool isOn) { _spawner.TestPlaygroundSettings().SpawningEnabled = isOn; }, 10);
    DeclareValue<int>(
        "MaxEnemyCount", [this] { return _spawner.TestPlaygroundSettings().MaxEnemies; },
        [this](int count) { _spawner.TestPlaygroundSettings().MaxEnemies = count; }, 11);
    DeclareAction("ClearEnemies", [this] { ClearEnemies(); }, 12);
    // Read through the general scaling model but written through its cheat interface, as are the
    // two factors below.
    DeclareValue<float>(
        "EnemyHealthFactor", [this] { return _scaling.EnemyHealthFactor(); },
        [this](float factor) { _cheatScaling.SetEnemyHealthFactor(factor); }, 50);
    DeclareValue<float>(
        "EnemyDamageFactor", [this] { return _scaling.EnemyDamageFactor(); },
        [this](float factor) { _cheatScaling.SetEnemyDamageFactor(factor); }, 51);
    DeclareValue<float>(
        "EnemyMovementSpeedFactor", [this] { return _scaling.EnemyMovementSpeedFactor(); },
        [this](float factor) { _cheatScaling.SetEnemyMovementSpeedFactor(factor); }, 52);
    DeclareValue<float>(
        "TestDurationPerWeapon", [this] { return _testDurationPerWeapon; },
        [this](float seconds) { _testDurationPerWeapon = seconds; }, 60);
    DeclareAction("TestAllWeapons", [this] { TestAllWeapons(); }, 70);
}

void TestPlaygroundCheats::StepEnemy(int step) {
    int& index = _spawner.TestPlaygroundSettings().EnemyIndexToSpawn;
    const int count = static_cast<int>(_spawner.AllEnemyIds().size());
    // Stops at both ends and does not wrap: with five enemies, Next at index 4 gives clamp(5, 0,
    // 4) = 4. With an empty list the upper bound would be -1, and std::max lifts it to 0, since
    // std::clamp needs a lower bound no greater than the upper. The index is a reference, so this
    // writes the spawner's setting.
    index = std::clamp(index + step, 0, std::max(count - 1, 0));
    OnPropertyChanged("Enemy");
}

void TestPlaygroundCheats::ClearEnemies() {
    // The list changes while enemies leave it.
    for (const SpawnedEnemy& enemy : std::vector(_spawner.SpawnedEnemies()))
        enemy.Model->Deactivate();
}

void TestPlaygroundCheats::DisableAllPowerUps() {
    for (IPowerUpModel* model : std::vector(_pool.PowerUpModels()))
        model->Disable();
}

void TestPlaygroundCheats::SwitchToWeapon(WeaponId weapon) {
    // Everything else is switched off first, so that the weapon under test is the only one to be
    // seen.
    DisableAllPowerUps();
    IWeaponModel& model = _pool.Weapon(weapon);
    // Each upgrade raises the level by one and stops at the last, so this ends at the last level.
    for (std::size_t level = 0; level < model.UpgradeLevels().size(); ++level)
        model.Upgrade();
    model.Shoot();
}

Task<> TestPlaygroundCheats::TestAllWeaponsAsync() {
    // A test that is still running ends at its next wait.
    _weaponTest.Clear();
    const CancellationToken token = _weaponTest.Token();
    // Without enemies there would be little to shoot at. The setting stays on after the test.
    _spawner.TestPlaygroundSettings().SpawningEnabled = true;
    OnPropertyChanged("SpawningEnabled");
    HumanoidAnimation& animation = _playerHero.HumanoidAnimation();
    for (const CharacterData* hero : _heroConfig.Heroes()) {
        animation.SetHero(hero->SkeletalHeroData);
        animation.Reset();
        SwitchToWeapon(hero->InitialWeapon);
        // The duration is read anew for each wait, so a change made during the test counts from
        // the next step.
        co_await AwaitSeconds(_testDurationPerWeapon, token);
    }
    // The heroes' round has left the last hero's look on the player; the weapons are shown with
    // the chosen hero's own.
    animation.SetHero(_hero.Data().SkeletalHeroData);
    animation.Reset();
    for (const auto& [id, weapon] : _pool.Weapons()) {
        // Other weapon types get no turn of their own; an evolution comes directly after the
        // weapon it belongs to. At the default of 10 seconds each normal weapon thus takes 20.
        if (weapon->WeaponData().WeaponType != WeaponType::Normal)
            continue;
        SwitchToWeapon(id);
        co_await AwaitSeconds(_testDurationPerWeapon, token);
        SwitchToWeapon(weapon->WeaponData().Evolution);
        co_await AwaitSeconds(_testDurationPerWeapon, Disposer().Token());
    }
    // Brings back the hero's first weapon only, at its last level; the other power-ups stay
    // disabled.
    SwitchToWeapon(_hero.InitialWeapon());
    _messages.ShowMessage("Done", "Test finished", Anchor::Center);
}

void TestPlaygroundCheatsStarter::Initialize() {
    if (_level.GameMode() == GameMode::TestPlayground)
        _scope.CreateIn<TestPlaygroundCheats>(_disposer);
}

} // namespace brackwold
