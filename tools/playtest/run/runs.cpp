/*
 * Gets the player into a run by writing progress, hero and saved run first and loading the
 * gameplay scene afterwards. StartRun is the main path and leans on SkipToChapter and SelectHero,
 * which can also be called alone; EnterPlayground hands the level state a preset instead of a
 * chapter. Both wait for the wave before they return, so that a caller can act on the run at once.
 * The script steps at the top are thin wrappers over the same functions.
 */
#include "playtest/run/runs.h"

#include "base/inject/container.h"
#include "base/records/serialization.h"
#include "engine/device/command_line.h"
#include "game/app/stats/stat_modifier.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/meta/chapters/area_config.h"
#include "game/meta/chapters/chapter_config.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/progress/i_chapter_skip_listener.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_level_state_model.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/run/player/heroes/i_hero_pool_persistence.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/i_player_level_model.h"
#include "game/run/player/i_player_stats_model.h"
#include "playtest/core/scenes.h"
#include "playtest/core/script.h"

namespace brackwold {
namespace {

RunSavegame RunAtWave(const RunOptions& options, WeaponId firstWeapon) {
    RunSavegame run;
    run.Weapons[static_cast<int>(firstWeapon)].Level = 0;
    run.GameMode = options.Mode;
    run.CurrentChapter = options.Chapter;
    // The wave before the requested one is stored as the highest: `--wave 5` stores 4, and the
    // resumed run goes on with wave 5.
    run.HighestWave = options.Wave - 1;
    run.PlayerHealth = 1;
    run.PlayerLevel = 1;
    return run;
}

const Registered<ScriptStep>
    RunStep({"run", "[--chapter N] [--hero NAME] [--hero-level N] [--hard] [--wave N]", "starts a run for free",
             [](Harness& game, CommandLine& words) { StartRun(game, TakeRunOptions(words)); }});

const Registered<ScriptStep>
    StrengthStep({"strength", "FACTOR", "multiplies the hero's damage and health",
                  [](Harness& game, CommandLine& words) { StrengthenHero(game, words.TakeNumber<float>("FACTOR")); }});

const Registered<ScriptStep>
    ChapterStep({"chapter", "N", "sets the first chapter that is not completed",
                 [](Harness& game, CommandLine& words) { SkipToChapter(game, words.TakeNumber<int>("N")); }});

} // namespace

void SkipToChapter(Harness& game, int chapter, GameMode mode) {
    auto& progress = game.Resolve<IProgressPersistence>();
    IChapterProgressPersistence& chapters = *progress.TryGetChapterProgress(mode);
    // For chapter 4 this marks the rewards of chapters 1 to 3 as collected and the features of
    // chapters 2 to 4 as seen. For chapter 1 the loop does nothing.
    for (int passed = 1; passed < chapter; ++passed) {
        chapters.SetOneTimeRewardCollectedInChapter(passed);
        progress.MarkNewFeatureAsSeen(passed + 1);
    }
    chapters.SetChapter(chapter);
    // What passing those chapters means to each feature, the feature says.
    for (void* listener : game.InnermostScope().ResolveAll(TypeIdOf<IChapterSkipListener>))
        static_cast<IChapterSkipListener*>(listener)->OnChaptersSkipped(mode, chapter);
}

void StartRun(Harness& game, const RunOptions& options) {
    auto& progress = game.Resolve<IProgressPersistence>();
    // A hard run raises the normal progress too, and does so first. Progress is only ever raised
    // here: a player who has reached chapter 9 and asks for chapter 4 keeps 9.
    for (const GameMode mode : {GameMode::Normal, options.Mode}) {
        if (progress.GetHighestUnlockedChapter(mode) < options.Chapter)
            SkipToChapter(game, options.Chapter, mode);
    }
    // Has to come before the saved run is built, which takes its weapon from the hero selected at
    // that moment.
    if (options.Hero)
        SelectHero(game, *options.Hero, options.HeroLevel);
    // A run left over from earlier must not be resumed in place of the requested one. For wave 1
    // nothing is stored in its stead, so the run starts afresh.
    progress.ClearRun();
    if (options.Wave > 1)
        progress.PersistRun(RunAtWave(options, game.Resolve<IHeroFeatureModel>().GetSelectedHero().InitialWeapon()));
    game.Resolve<ILevelStateModel>().SetNormalOrHardLevel(options.Mode, options.Chapter);
    EnterScene(game, SceneIndex::Gameplay);

    // The lesson before the first coin rush waits for a tap, which the caller may want to see.
    const auto& level = game.Resolve<ILevelModel>();
    game.WaitUntil([&] { return level.WaveInProgress() || level.IsBonusWave(); }, "the wave to start");
}

void SelectHero(Harness& game, HeroId hero, int leastLevel) {
    auto& pool = game.Resolve<IHeroPoolPersistence>();
    ReactiveProperty<int>& level = pool.Heroes().GetValue(hero)->Level();
    // A request never lowers a level: a hero at 30 asked for at least 10 stays at 30, one at 5
    // rises to 10.
    level.Set(std::max(level.Value(), leastLevel));
    pool.SelectedHeroId().Set(hero);
}

void EnterPlayground(Harness& game, float enemyHealthFactor) {
    PlaygroundPresetConfig preset;
    preset.ChapterData = game.Resolve<const ChapterConfig>().GetChapterData(1, GameMode::Normal);
    // Replaces the factor that came with chapter 1 rather than multiplying it.
    preset.ChapterData.EnemyHealthFactor = enemyHealthFactor;
    preset.Background = game.Resolve<const AreaConfig>().GetAreaData(1).LevelBackgroundConfig;
    game.Resolve<ILevelStateModel>().SetTestPlayground(preset);
    EnterScene(game, SceneIndex::Gameplay);
    game.WaitUntil([&] { return game.Resolve<ILevelModel>().WaveInProgress(); }, "the wave to start");
    game.Resolve<ICheatPlayerHealthModel>().SetGodModeEnabled(true);
    game.Resolve<IDebugPlayerLevelModel>().SetIgnoreExperienceGain(true);
}

RunOptions TakeRunOptions(CommandLine& words) {
    RunOptions options;
    // Each option falls back on the default already in `options`, so a bare `run` means chapter 1,
    // wave 1, normal mode and the hero selected before.
    options.Chapter = words.TakeOption("--chapter", options.Chapter);
    options.Wave = words.TakeOption("--wave", options.Wave);
    options.HeroLevel = words.TakeOption("--hero-level", options.HeroLevel);
    options.Mode = words.TakeFlag("--hard") ? GameMode::Hard : GameMode::Normal;
    if (const std::optional<std::string> hero = words.TakeOption("--hero"))
        options.Hero = FromText<HeroId>(*hero);
    return options;
}

void RemoveEnemies(Harness& game) {
    // Loops over a copy of the list, because deactivating an enemy may take it out of the
    // spawner's own list during the loop.
    for (const SpawnedEnemy& enemy : std::vector(game.Resolve<IEnemySpawner>().SpawnedEnemies()))
        enemy.Model->Deactivate();
}

void StrengthenHero(Harness& game, float factor) {
    for (const StatType type :
         {StatType::CharacterHealth, StatType::PlayerDamageFactorPhysical, StatType::PlayerDamageFactorMagical}) {
        // The modifier holds the share added on top, so a factor of 3 is passed as 2 and a factor
        // of 1 adds nothing. It is tied to the innermost scope's lifetime, which ends the effect
        // with the run.
        game.Resolve<IPlayerStatsModel>().Get(type).AddModifier(
            std::make_shared<StatModifier>(factor - 1, StatModType::PercentMultiply, "Playtest"),
            game.InnermostScope().Lifetime());
    }
    // A higher maximum alone would leave the hero partly hurt. The maximum is read after the
    // modifiers are in, so the heal is large enough to fill it.
    auto& health = game.Resolve<IPlayerHealthModel>();
    health.ApplyHeal(PlayerHealSource::WaveCompletePanel, health.MaxHealth(), false);
}

} // namespace brackwold
