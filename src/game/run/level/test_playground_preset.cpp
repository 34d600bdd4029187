/*
 * Carries the preset held by the level state into the models that a run reads. Apply is the only
 * entry: it sets the plain switches, then lets one helper rebuild the power-ups and another set up
 * the spawner and the enemy factors. Each method dereferences the preset for itself and without a
 * check, so the level state must hold one before Apply is called.
 */
#include "game/run/level/test_playground_preset.h"

#include "base/frame/frame_loop.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/meta/chapters/i_chapter_scaling_model.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/i_tome_model.h"
#include "game/powerups/i_weapon_model.h"
#include "game/run/hud/i_cheat_run_ui.h"
#include "game/run/level/i_level_state_model.h"
#include "game/run/level/playground_preset_config.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/i_player_level_model.h"

#include <algorithm>

namespace brackwold {

namespace {

// Adds this many steps to whatever the model has, rather than raising it to a level; zero or less
// does nothing.
void Upgrade(IPowerUpModel& powerUp, int times) {
    for (int done = 0; done < times; ++done)
        powerUp.Upgrade();
}

} // namespace

void TestPlaygroundPreset::Apply() {
    const PlaygroundPresetConfig& preset = *_levelState.TestPlayground();
    _health.SetGodModeEnabled(preset.GodMode);
    _loop.SetTimeScale(preset.TimeScale);
    _playerLevel.SetIgnoreExperienceGain(preset.IgnoreLevelUps);
    // Only ever hides: with the flag off, the HUD stays as it is.
    if (preset.DisableUI)
        _ui.SetVisible(false);
    ApplyWeaponsAndUpgrades();
    ApplyEnemySettings();
}

void TestPlaygroundPreset::ApplyWeaponsAndUpgrades() {
    const PlaygroundPresetConfig& preset = *_levelState.TestPlayground();
    // Walks a copy of the list, so that the loop does not depend on what disabling a model does to
    // the pool.
    for (IPowerUpModel* model : std::vector(_pool.PowerUpModels()))
        model->Disable();
    // A level counts upgrades from nothing: the hero's own weapon once, and a listed one as often as its level says,
    // so that a weapon listed with level 0 stays off.
    if (preset.DefaultHeroWeapon)
        _pool.Weapon(_hero.InitialWeapon()).Upgrade();
    // Comes on top of the upgrade above: the hero's own weapon, listed here with level 2 as well,
    // gets 1 + 2 = 3 upgrades.
    for (const WeaponPresetSettings& weapon : preset.Weapons)
        Upgrade(_pool.Weapon(weapon.WeaponId), weapon.Level);
    for (const TomePresetSettings& tome : preset.Tomes)
        Upgrade(_pool.Tome(tome.TomeId), tome.Level);
}

void TestPlaygroundPreset::ApplyEnemySettings() {
    const PlaygroundPresetConfig& preset = *_levelState.TestPlayground();
    const std::vector<EnemyNormalType>& kinds = _spawner.AllEnemyIds();
    // The settings take the kind as a position in the spawner's list, so the third entry gives 2.
    const auto found = std::ranges::find(kinds, preset.DefaultEnemyId);
    // A kind that the waves do not name stands for their first.
    const int index = found == kinds.end() ? 0 : static_cast<int>(found - kinds.begin());
    _spawner.TestPlaygroundSettings() = {preset.SpawningEnabled, preset.MaxEnemyCount, index};
    _scaling.SetEnemyHealthFactor(preset.ChapterData.EnemyHealthFactor);
    _scaling.SetEnemyDamageFactor(preset.ChapterData.EnemyDamageFactor);
    _scaling.SetEnemyMovementSpeedFactor(preset.ChapterData.EnemyMovementSpeedFactor);
}

} // namespace brackwold
