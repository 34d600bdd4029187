/*
 * Holds the description of the selected level for the rest of the game to read. Four values apply
 * to each mode, and one record per special mode carries what only that mode needs. Callers write
 * through the setters and read through const getters, which return references or a pointer into
 * this object, so a later setter changes what they see.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/run/level/i_level_state_model.h"

#include <optional>

namespace brackwold {

class IHeroPoolPersistence;
class IProgressPersistence;
struct AreaConfig;

class LevelStateModel final : public ILevelStateModel {
public:
    LevelStateModel();

    // The getter hides the enum of the same name inside the class, so the type has to be written
    // as brackwold::GameMode wherever it stands alone.
    brackwold::GameMode GameMode() const override { return _gameMode; }
    int SelectedChapter() const override { return _chapter; }
    HeroId SelectedHero() const override { return _hero; }
    const SerializedModifierSettings& GameplayModifiers() const override { return _modifiers; }
    const DungeonEventLevel& DungeonEvent() const override { return _dungeonEvent; }
    const GuildMissionLevel& GuildMission() const override { return _guildMission; }
    const AdventureLevel& Adventure() const override { return _adventure; }
    const ArenaLevel& Arena() const override { return _arena; }
    const BossEventLevel& BossEvent() const override { return _bossEvent; }
    // Null until a preset has been set. After that it stays non-null in other modes too, so check
    // the mode first.
    const PlaygroundPresetConfig* TestPlayground() const override { return _preset ? &*_preset : nullptr; }

    void SelectChapter(brackwold::GameMode gameMode, int chapter) override;
    void SetNormalOrHardLevel(brackwold::GameMode gameMode, int chapter) override;
    void SetDungeonEventLevel(int eventId, int league) override;
    void SetGuildMissionLevel(const GuildMissionSettings& settings, int guildLeague) override;
    void SetAdventureLevel(const AdventureLevel& level, const SerializedModifierSettings& modifiers) override;
    void SetArenaLevel(const ArenaLevel& level, const SerializedModifierSettings& modifiers) override;
    void SetBossEventLevel(const BossEventSettings& settings, int league) override;
    void SetTestPlayground(const PlaygroundPresetConfig& preset) override;
    void SetHeroPlayground(HeroId heroId) override;

private:
    void SetLevel(brackwold::GameMode gameMode, int chapter, const SerializedModifierSettings& modifiers);

    // These references are ready before the constructor body runs, which already reads both the
    // progress and the hero pool.
    IHeroPoolPersistence& _heroPool = Inject();
    IProgressPersistence& _progress = Inject();
    const AreaConfig& _areas = Inject();
    brackwold::GameMode _gameMode{};
    int _chapter = 0;
    HeroId _hero{};
    SerializedModifierSettings _modifiers;
    DungeonEventLevel _dungeonEvent;
    GuildMissionLevel _guildMission;
    AdventureLevel _adventure;
    ArenaLevel _arena;
    BossEventLevel _bossEvent;
    std::optional<PlaygroundPresetConfig> _preset;
};

} // namespace brackwold
