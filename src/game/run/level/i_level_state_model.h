#pragma once

#include "game/meta/chapters/chapter_data.h"
#include "game/modes/adventure/adventure_tile_settings.h"
#include "game/modes/boss_event/boss_event_settings.h"
#include "game/online/guilds/guild_mission_settings.h"
#include "game/run/game_mode_rules.h"
#include "game/run/level/playground_preset_config.h"
#include "game/run/player/hero_id.h"

namespace brackwold {

struct DungeonEventLevel {
    int EventId = 0;
    int League = 0;
};

struct GuildMissionLevel {
    GuildMissionSettings Settings;
    int GuildLeague = 0;
};

struct AdventureLevel {
    std::string AdventureId;
    AdventureTileId TileId;
    int Stage = 0;
    AdventureTileSettings Settings;
    std::vector<StatModifierSettings> ShrineModifiers;
};

struct ArenaLevel {
    std::string ArenaId;
    brackwold::ChapterData ChapterData;
    int Stage = 0;
};

struct BossEventLevel {
    BossEventSettings Settings;
    int League = 0;
};

/// What the next run is, or the current one. Of the event records, only that of the current mode means anything.
class ILevelStateModel {
public:
    virtual ~ILevelStateModel() = default;

    virtual brackwold::GameMode GameMode() const = 0;
    /// In an event, the number that takes the chapter's place.
    virtual int SelectedChapter() const = 0;
    virtual HeroId SelectedHero() const = 0;
    virtual const SerializedModifierSettings& GameplayModifiers() const = 0;
    virtual const DungeonEventLevel& DungeonEvent() const = 0;
    virtual const GuildMissionLevel& GuildMission() const = 0;
    virtual const AdventureLevel& Adventure() const = 0;
    virtual const ArenaLevel& Arena() const = 0;
    virtual const BossEventLevel& BossEvent() const = 0;
    /// Null before the first test playground.
    virtual const PlaygroundPresetConfig* TestPlayground() const = 0;

    /// Keeps the hero and the modifiers of the last run, which all the other setters take anew.
    virtual void SelectChapter(brackwold::GameMode gameMode, int chapter) = 0;
    virtual void SetNormalOrHardLevel(brackwold::GameMode gameMode, int chapter) = 0;
    virtual void SetDungeonEventLevel(int eventId, int league) = 0;
    virtual void SetGuildMissionLevel(const GuildMissionSettings& settings, int guildLeague) = 0;
    virtual void SetAdventureLevel(const AdventureLevel& level, const SerializedModifierSettings& modifiers) = 0;
    virtual void SetArenaLevel(const ArenaLevel& level, const SerializedModifierSettings& modifiers) = 0;
    virtual void SetBossEventLevel(const BossEventSettings& settings, int league) = 0;
    virtual void SetTestPlayground(const PlaygroundPresetConfig& preset) = 0;
    virtual void SetHeroPlayground(HeroId heroId) = 0;
};

} // namespace brackwold
