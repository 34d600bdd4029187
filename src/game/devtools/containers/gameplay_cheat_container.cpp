/*
 * Builds a developer menu category whose options act on the current run through injected models.
 * The constructor declares each option with lambdas that capture this, so the container must stay
 * in place while an option can still be called. Selections such as the weapon, tome, wave number
 * and breakable type are only stored by their setters; a separate action reads them later. Calls
 * that end or skip a wave go through WithRunGuard, which clears the field first. Other switches
 * keep their state in the models, so another category that reads them shows the same value.
 */
#include "game/devtools/containers/gameplay_cheat_container.h"

#include "engine/input/input.h"
#include "game/app/audio/i_audio_service.h"
#include "game/enemies/enemy_hit_dto.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/enemies/views/enemy_view.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/i_tome_model.h"
#include "game/powerups/i_weapon_model.h"
#include "game/run/hud/floating_text/i_floating_text_spawner.h"
#include "game/run/hud/i_cheat_run_ui.h"
#include "game/run/hud/statistics/i_gameplay_statistics_model.h"
#include "game/run/level/i_level_model.h"
#include "game/run/pickups/i_breakable_item_handler.h"
#include "game/run/pickups/i_cheat_enemy_item_handler.h"
#include "game/run/pickups/i_enemy_drop_item_spawner.h"
#include "game/run/pickups/level_up/i_power_up_selection_model.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/i_player_level_model.h"

namespace brackwold {

namespace {

constexpr float FreezeSeconds = 3;

} // namespace

GamePlayCheatContainer::GamePlayCheatContainer() {
    // Preselects the first weapon in the pool whose level is zero or more, so that the upgrade and
    // disable actions start on it. With no such weapon the value-initialised id stays. The level
    // is read just this once; later changes do not move the selection. The injected members are
    // ready here because member initialisers run before the constructor's body.
    for (const auto& [weapon, model] : _pool.Weapons()) {
        if (model->Level().Value() >= 0) {
            _weaponId = weapon;
            break;
        }
    }
    DeclareValue<WeaponId>("WeaponId", [this] { return _weaponId; }, [this](WeaponId id) { _weaponId = id; }, 0);
    DeclareAction("UpgradeWeapon", [this] { UpgradeWeapon(); }, 1);
    DeclareAction("DisableWeapon", [this] { DisableWeapon(); }, 2);
    DeclareValue<TomeId>("TomeId", [this] { return _tomeId; }, [this](TomeId id) { _tomeId = id; }, 3);
    DeclareAction("UpgradeUtility", [this] { UpgradeUtility(); }, 4);
    DeclareAction("DisableUtility", [this] { DisableUtility(); }, 5);
    DeclareAction("DisableAll", [this] { DisableAll(); }, 6);
    // An in-run chest with so many rewards; none gives the chest's own draw.
    const std::pair<const char*, int> chests[] = {
        {"GetChest", 0}, {"GetChest1", 1}, {"GetChest2", 2}, {"GetChest3", 3}};
    // The amount also sets the place in the list: GetChest2 passes 2 and sorts at 22, so the four
    // chests fill 20 to 23, just ahead of LevelUp at 24. It is captured by value because the loop
    // variable is gone when the option is used.
    for (const auto& [member, amount] : chests)
        DeclareAction(member, [this, amount] { _drops.PickUpChest(amount); }, 20 + amount);
    DeclareAction("LevelUp", [this] { LevelUp(); }, 24);
    DeclareAction("MaxOutPowerUps", [this] { MaxOutPowerUps(); }, 25);
    DeclareAction("CompleteWave", [this] { CompleteWave(); }, 30);
    DeclareAction("CompleteRun", [this] { CompleteRun(); }, 31);
    DeclareAction("FastForwardSurvivalTime", [this] { FastForwardSurvivalTime(); }, 32);
    // Typing a number only stores it; the run moves when SkipToWave is called.
    DeclareValue<int>("WaveNumber", [this] { return _waveNumber; }, [this](int wave) { _waveNumber = wave; }, 33);
    DeclareAction("SkipToWave", [this] { SkipToWave(); }, 34);
    DeclareValue<bool>("GodMode", [this] { return GodMode(); }, [this](bool isOn) { SetGodMode(isOn); }, 35);
    DeclareAction("KillPlayer", [this] { _health.KillPlayer(); }, 36);
    // Each use asks for a fifth of the maximum health, not of what is left: with a maximum of 100
    // it is 20 every time.
    DeclareAction("DamagePlayer", [this] { _health.ApplyDamage(_health.MaxHealth() / 5); }, 37);
    DeclareValue<bool>(
        "IgnoreLevelUps", [this] { return IgnoreLevelUps(); }, [this](bool ignores) { SetIgnoreLevelUps(ignores); },
        38);
    DeclareValue<bool>(
        "AutoLevelUp", [this] { return _selection.EnableAutoSelect(); },
        [this](bool isOn) { _selection.SetEnableAutoSelect(isOn); }, 38);
    DeclareValue<bool>(
        "DisablePickUpsSpawning", [this] { return _dropSpawner.DisablePickUpSpawning(); },
        [this](bool isOff) { _dropSpawner.SetDisablePickUpSpawning(isOff); }, 40);
    DeclareAction("ClearStats", [this] { _statistics.Clear(); }, 41);
    DeclareAction("ResetTime", [this] { _cheatLevel.ResetTime(); }, 42);
    DeclareAction("FreezeAllEnemies", [this] { FreezeAllEnemies(); }, 50);
    DeclareValue<bool>(
        "FloatingTextEnabled", [this] { return _floatingText.Enabled(); },
        [this](bool enabled) { _floatingText.SetEnabled(enabled); }, 60);
    DeclareAction("HideUi", [this] { HideUi(); }, 90);
    DeclareValue<BreakableItemType>(
        "BreakableItemType", [this] { return _breakableItemType; },
        [this](BreakableItemType type) { _breakableItemType = type; }, 91);
    DeclareAction("ActivateBreakable", [this] { _breakables.ActivateBreakable(_breakableItemType); }, 92);
}

// Polls the key on the tick, so hiding the interface does not depend on reaching the HideUi
// option.
void GamePlayCheatContainer::Tick() {
    if (_input.WasPressed(Key::F2))
        HideUi();
}

// Acts on the stored selection, which must be a weapon that the pool holds, since the looked-up
// model is used at once. The three methods after this one follow the same pattern.
void GamePlayCheatContainer::UpgradeWeapon() {
    _pool.Weapons().GetValue(_weaponId)->Upgrade();
}

void GamePlayCheatContainer::DisableWeapon() {
    _pool.Weapons().GetValue(_weaponId)->Disable();
}

void GamePlayCheatContainer::UpgradeUtility() {
    _pool.Tomes().GetValue(_tomeId)->Upgrade();
}

void GamePlayCheatContainer::DisableUtility() {
    _pool.Tomes().GetValue(_tomeId)->Disable();
}

void GamePlayCheatContainer::DisableAll() {
    // Walks a copy of the list, so a Disable that changes the pool's own list cannot invalidate
    // the loop.
    for (IPowerUpModel* model : std::vector(_pool.PowerUpModels()))
        model->Disable();
}

void GamePlayCheatContainer::LevelUp() {
    // Feeds in the amount that the level model reports for its next level instead of setting a
    // level, so the gain takes the path of AddExperience.
    _playerLevel.AddExperience(_playerLevel.ExperienceToNextLevel());
}

void GamePlayCheatContainer::MaxOutPowerUps() {
    // Each round draws up to three options and maxes out the first, then draws again, because that
    // step changes what is left to offer. The loop ends when the selection model reports
    // everything maxed out, or earlier when a draw comes back empty; without that second exit,
    // front() would be called on an empty list.
    while (!_selection.UpgradesMaxedOut().Value()) {
        const LevelUpSelectionData options = _selection.GenerateLevelUpOptions(3, false);
        if (options.GeneratedOptions.empty())
            return;
        options.GeneratedOptions.front()->MaxOut();
    }
}

void GamePlayCheatContainer::WithRunGuard(const std::function<void()>& call) {
    if (!_level.WaveInProgress())
        return;
    // The copy keeps the loop valid if Deactivate takes an enemy out of the spawner's list. The
    // field is cleared before the level's call, so the wave or run does not change with these
    // enemies still active.
    for (const SpawnedEnemy& enemy : std::vector(_spawner.SpawnedEnemies()))
        enemy.Model->Deactivate();
    call();
}

void GamePlayCheatContainer::CompleteWave() {
    WithRunGuard([this] { _level.CompleteWave(true); });
}

void GamePlayCheatContainer::CompleteRun() {
    WithRunGuard([this] { _level.CompleteRun(); });
}

void GamePlayCheatContainer::SkipToWave() {
    // The level is given one less than the number shown in the menu: 5 is passed on as 4.
    WithRunGuard([this] { _cheatLevel.SkipToWave(_waveNumber - 1); });
}

void GamePlayCheatContainer::FastForwardSurvivalTime() {
    // Checks for a wave itself instead of using WithRunGuard, because the enemies are to stay on
    // the field while the time moves on.
    if (_level.WaveInProgress())
        _level.FastForwardSurvivalTime();
}

bool GamePlayCheatContainer::GodMode() const {
    return _cheatHealth.GodModeEnabled().Value();
}

void GamePlayCheatContainer::SetGodMode(bool isOn) {
    _cheatHealth.SetGodModeEnabled(isOn);
}

bool GamePlayCheatContainer::IgnoreLevelUps() const {
    return _debugLevel.IgnoreExperienceGain();
}

void GamePlayCheatContainer::SetIgnoreLevelUps(bool ignores) {
    _debugLevel.SetIgnoreExperienceGain(ignores);
}

void GamePlayCheatContainer::FreezeAllEnemies() {
    EnemyHitDto frost;
    // The revive's frost: it freezes any enemy, those that no weapon's frost holds included.
    frost.Source = DamageSourceType::PlayerRevive;
    frost.StatusEffectDtos = StatusEffectDto::Freeze(FreezeSeconds, 1);
    // The frost goes through the view's ordinary damage call, as one shared hit for each enemy. A
    // hit may change the spawner's list, so a copy is walked here too.
    for (const SpawnedEnemy& enemy : std::vector(_spawner.SpawnedEnemies()))
        enemy.View->ApplyDamage(frost);
}

void GamePlayCheatContainer::HideUi() {
    // The old state is read before the switch, because the music step below must know whether this
    // call hid the interface or brought it back.
    const bool isVisible = _ui.IsVisible();
    _ui.SetVisible(!isVisible);
    // The music stays off when the interface comes back, as a recording would want.
    if (isVisible)
        _audio.SetMusicVolume(0);
}

} // namespace brackwold
