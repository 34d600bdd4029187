/*
 * Works out which waves, enemy factors, rewards and background a run uses, and keeps the answer
 * for as long as the provider lives. The constructor stores the mode and the chapter, then
 * ChooseLevel branches on the mode. Each supported mode ends in Take, which stores the chapter
 * data and loads the background. The two playground modes go through helpers that put a level
 * together from several sources.
 */
#include "game/run/level/level_info_provider.h"

#include "base/inject/container.h"
#include "game/meta/chapters/chapter_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/modes/arena/i_arena_mode_config.h"
#include "game/modes/dungeon/i_time_limited_event_model.h"
#include "game/online/schedule/schedule_override.h"
#include "game/run/level/i_level_state_model.h"
#include "game/run/level/playground_preset_config.h"

namespace brackwold {
namespace {

/// The health and the damage of the enemies that a hero is tried out on.
constexpr float HeroPlaygroundFactor = 0.1f;

} // namespace

LevelInfoProvider::LevelInfoProvider() {
    // Mode and chapter must be stored before ChooseLevel, which branches on the one and looks up
    // chapter and area data with the other.
    _gameMode = _state.GameMode();
    _chapter = _state.SelectedChapter();
    ChooseLevel();
}

void LevelInfoProvider::ChooseLevel() {
    // Finds the ground by area type, for modes whose settings name an area. Normal and Hard go
    // through AreaData() instead, which looks it up by chapter number.
    const auto groundOf = [this](AreaType area) { return _areas.GetAreaData(area).LevelBackgroundConfig; };
    switch (_gameMode) {
    case GameMode::Normal:
    case GameMode::Hard:
        return Take(_modes.Resolve<const ChapterConfig>().GetChapterData(_chapter, _gameMode),
                    AreaData().LevelBackgroundConfig);
    case GameMode::Dungeon: {
        const auto& config = _modes.Resolve<const TimeLimitedEventConfig>();
        const int league = _state.DungeonEvent().League;
        return Take(config.GetLeagueSettings(league).ChapterData, config.GetLeagueBackgroundConfig(league));
    }
    case GameMode::GuildMission:
        return Take(_modes.Resolve<IOverrideableConfigBase<GuildMissionScheduleConfig>>().Config().ChapterData,
                    groundOf(_state.GuildMission().Settings.AreaType));
    case GameMode::Adventure:
        return Take(_state.Adventure().Settings.ChapterData, groundOf(_state.Adventure().Settings.AreaType));
    case GameMode::Arena:
        return Take(_state.Arena().ChapterData,
                    _modes.Resolve<const IArenaModeConfig>().GetArenaBackgroundConfig(_state.Arena().Stage));
    case GameMode::BossEvent:
        return Take(_state.BossEvent().Settings.Chapter, _state.BossEvent().Settings.BossDungeonBackground);
    case GameMode::TestPlayground: return ChooseTestPlayground();
    case GameMode::HeroPlayground: return ChooseHeroPlayground();
    default: ThrowUnsupportedMode(_gameMode);
    }
}

void LevelInfoProvider::ChooseTestPlayground() {
    // This mode needs a preset in the state, because the pointer is dereferenced unchecked.
    const PlaygroundPresetConfig& preset = *_state.TestPlayground();
    if (preset.ChapterData.LevelConfig)
        return Take(preset.ChapterData, preset.Background);
    // A preset without waves plays chapter 1's waves and ground, with the preset's own factors and rewards.
    brackwold::ChapterData chapter = preset.ChapterData;
    // Only the local copy gets the borrowed waves, so the preset itself stays unchanged.
    chapter.LevelConfig = _modes.Resolve<const ChapterConfig>().GetChapterData(1, GameMode::Normal).LevelConfig;
    Take(chapter, _areas.GetAreaData(1).LevelBackgroundConfig);
}

void LevelInfoProvider::ChooseHeroPlayground() {
    // This local chapter picks the waves and the ground. The stored _chapter stays the selected
    // one.
    const int chapter = _modes.Resolve<IProgressPersistence>().GetHighestUnlockedChapter(GameMode::Normal);
    Take(_modes.Resolve<const ChapterConfig>().GetChapterData(chapter, GameMode::Normal),
         _areas.GetAreaData(chapter).LevelBackgroundConfig);
    // LevelConfig is held by pointer, so cutting it down in place would also change the chapter's
    // own config. A new one receives wave 0, which has to be read before the pointer is replaced.
    const auto firstWaveOnly = std::make_shared<LevelConfig>();
    firstWaveOnly->LevelWaves = {_chapterData.LevelConfig->GetWaveData(0)};
    _chapterData.LevelConfig = firstWaveOnly;
    // The factors are replaced, not scaled: a chapter factor of 3 becomes 0.1, not 0.3.
    _chapterData.EnemyHealthFactor = HeroPlaygroundFactor;
    _chapterData.EnemyDamageFactor = HeroPlaygroundFactor;
}

void LevelInfoProvider::Take(const brackwold::ChapterData& chapterData,
                             const ConfigRef<LevelBackgroundConfig>& background) {
    // The chapter data is copied, which lets the playground code change it afterwards, while the
    // background is kept as a pointer to what Load returned.
    _chapterData = chapterData;
    _background = &background.Load(_assets);
}

} // namespace brackwold
