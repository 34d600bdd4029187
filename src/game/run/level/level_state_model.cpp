/*
 * Records which level is to be played. Each setter goes through SetLevel, which replaces mode,
 * chapter, hero and modifiers together, and then adds the details of its own mode. Details of
 * other modes stay as they were, so the mode tells which of them is current.
 */
#include "game/run/level/level_state_model.h"

#include "game/meta/chapters/area_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/run/player/heroes/i_hero_pool_persistence.h"

namespace brackwold {

// Starts from the highest unlocked normal chapter, so that the getters describe a level before
// anything has been selected.
LevelStateModel::LevelStateModel() {
    SetLevel(GameMode::Normal, _progress.GetHighestUnlockedChapter(GameMode::Normal), {});
}

// Leaves hero and modifiers untouched; a level that is to be played needs one of the setters
// below.
void LevelStateModel::SelectChapter(brackwold::GameMode gameMode, int chapter) {
    _gameMode = gameMode;
    _chapter = chapter;
}

void LevelStateModel::SetNormalOrHardLevel(brackwold::GameMode gameMode, int chapter) {
    if (!IsCampaign(gameMode))
        ThrowUnsupportedMode(gameMode);
    const AreaData& area = _areas.GetAreaData(chapter);
    SetLevel(gameMode, chapter, gameMode == GameMode::Hard ? area.HardModifiers : area.NormalModifiers);
}

void LevelStateModel::SetDungeonEventLevel(int eventId, int league) {
    // The event id doubles as the chapter. The resume panel relies on this when it compares a
    // dungeon run's chapter with the running event.
    SetLevel(GameMode::Dungeon, eventId, {});
    _dungeonEvent = {eventId, league};
}

void LevelStateModel::SetGuildMissionLevel(const GuildMissionSettings& settings, int guildLeague) {
    SetLevel(GameMode::GuildMission, 1, settings.Modifiers);
    _guildMission = {settings, guildLeague};
}

void LevelStateModel::SetAdventureLevel(const AdventureLevel& level, const SerializedModifierSettings& modifiers) {
    SetLevel(GameMode::Adventure, level.TileId.Row, modifiers);
    _adventure = level;
}

void LevelStateModel::SetArenaLevel(const ArenaLevel& level, const SerializedModifierSettings& modifiers) {
    SetLevel(GameMode::Arena, level.Stage, modifiers);
    _arena = level;
}

void LevelStateModel::SetBossEventLevel(const BossEventSettings& settings, int league) {
    SetLevel(GameMode::BossEvent, 1, settings.Modifiers);
    _bossEvent = {settings, league};
}

void LevelStateModel::SetTestPlayground(const PlaygroundPresetConfig& preset) {
    SetLevel(GameMode::TestPlayground, 1, preset.Modifiers);
    _preset = preset;
    // Has to follow SetLevel, which has just put the pool's selected hero here.
    if (preset.ForceSelectHero)
        _hero = preset.HeroId;
}

void LevelStateModel::SetHeroPlayground(HeroId heroId) {
    SetLevel(GameMode::HeroPlayground, 1, {});
    _hero = heroId;
}

void LevelStateModel::SetLevel(brackwold::GameMode gameMode, int chapter, const SerializedModifierSettings& modifiers) {
    SelectChapter(gameMode, chapter);
    _hero = _heroPool.SelectedHeroId().Value();
    _modifiers = modifiers;
}

} // namespace brackwold
