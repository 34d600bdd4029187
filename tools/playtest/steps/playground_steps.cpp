#include "base/frame/frame_loop.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/meta/chapters/area_config.h"
#include "game/meta/chapters/chapter_config.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/i_tome_model.h"
#include "game/powerups/i_weapon_model.h"
#include "game/run/hud/gameplay_hud_view.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_level_state_model.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/i_player_level_model.h"
#include "playtest/core/scenes.h"
#include "playtest/core/script.h"

#include <algorithm>

namespace brackwold {

namespace {

void Upgrade(IPowerUpModel& powerUp, int times) {
    for (int done = 0; done < times; ++done)
        powerUp.Upgrade();
}

void ApplyPowerUps(Harness& game, const PlaygroundPresetConfig& preset) {
    const auto& pool = game.Resolve<IPowerUpsPool>();
    if (!preset.DefaultHeroWeapon)
        pool.Weapon(game.Resolve<IHeroModel>().InitialWeapon()).Disable();
    for (const WeaponPresetSettings& weapon : preset.Weapons)
        Upgrade(pool.Weapon(weapon.WeaponId), weapon.Level);
    for (const TomePresetSettings& tome : preset.Tomes)
        Upgrade(pool.Tome(tome.TomeId), tome.Level);
}

void ApplyEnemies(IEnemySpawner& spawner, const PlaygroundPresetConfig& preset) {
    const std::vector<EnemyNormalType>& kinds = spawner.AllEnemyIds();
    const auto found = std::ranges::find(kinds, preset.DefaultEnemyId);
    spawner.TestPlaygroundSettings() = {preset.SpawningEnabled, preset.MaxEnemyCount,
                                        found == kinds.end() ? 0 : static_cast<int>(found - kinds.begin())};
}

void EnterPreset(Harness& game, CommandLine&) {
    PlaygroundPresetConfig preset = game.Resolve<const PlaygroundConfig>().Preset();
    if (!preset.ChapterData.LevelConfig) {
        preset.ChapterData.LevelConfig =
            game.Resolve<const ChapterConfig>().GetChapterData(1, GameMode::Normal).LevelConfig;
        preset.Background = game.Resolve<const AreaConfig>().GetAreaData(1).LevelBackgroundConfig;
    }
    game.Resolve<ILevelStateModel>().SetTestPlayground(preset);
    EnterScene(game, SceneIndex::Gameplay);
    game.WaitUntil([&] { return game.Resolve<ILevelModel>().WaveInProgress(); }, "the wave to start");

    game.Resolve<ICheatPlayerHealthModel>().SetGodModeEnabled(preset.GodMode);
    game.Resolve<FrameLoop>().SetTimeScale(preset.TimeScale);
    game.Resolve<IDebugPlayerLevelModel>().SetIgnoreExperienceGain(preset.IgnoreLevelUps);
    game.Resolve<GameplayHudView>().SetActive(!preset.DisableUI);
    ApplyPowerUps(game, preset);
    ApplyEnemies(game.Resolve<IEnemySpawner>(), preset);
}

const Registered<ScriptStep> Playground({"playground", "", "enters the first playground preset", EnterPreset});

} // namespace

} // namespace brackwold
