#pragma once

#include "game/run/level/i_level_state_model.h"

namespace brackwold {

/// The one road from a play button to the gameplay scene. Whatever stands in the way is told to the player, and a
/// request during a scene switch is ignored.
class ILevelStarterModel {
public:
    virtual ~ILevelStarterModel() = default;

    virtual void TryPlayChapter(int chapter, GameMode gameMode) = 0;
    virtual void TryPlayLastNormalChapter() = 0;
    virtual void TryPlayLastHardModeChapter() = 0;
    virtual void TryPlayDungeonLevel() = 0;
    virtual void TryPlayGuildMission(const GuildMissionSettings& settings, int guildLeague) = 0;
    /// The level's stage is worked out here.
    virtual void TryPlayAdventure(AdventureLevel level, const SerializedModifierSettings& modifiers) = 0;
    virtual void TryPlayArena(int stage, const ChapterData& chapterData,
                              const SerializedModifierSettings& modifiers) = 0;
    virtual void TryPlayBossEvent(const BossEventSettings* settings) = 0;

    /// These three are free, and do not count as started runs.
    virtual void ContinueSavedRun() = 0;
    virtual void StartHeroPlayground(HeroId heroId) = 0;
    virtual void StartTestPlayground(const PlaygroundPresetConfig& preset) = 0;
};

} // namespace brackwold
