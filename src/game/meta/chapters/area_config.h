#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/math/color.h"
#include "engine/assets/config_ref.h"
#include "engine/render/sprite_ref.h"
#include "game/enemies/enemy_boss_type.h"
#include "game/enemies/enemy_normal_type.h"
#include "game/meta/chapters/area_type.h"
#include "game/meta/chapters/backgrounds/level_background_config.h"
#include "game/run/modifiers/modifier_settings.h"

#include <string>

namespace brackwold {

/// The parts that enemies play in the wave patterns. Specialists shoot or explode, so a crowd of them would be
/// deadly: no pattern names them, and an area that has any mixes a few into its other enemies.
NAMED_ENUM(EnemyRole, Fodder, Soldier, Runner, Tank, Swarm, Elite, Specialist);

/// The kinds for each role, weakest first. An area's later chapters move on through each list.
using EnemyRoster = OrderedDictionary<EnemyRole, std::vector<EnemyNormalType>>;

/// A run of chapters that share a name, a ground, a cast and modifiers.
struct AreaData {
    AreaType Type = AreaType::Forest;
    std::string LocaKey;
    Color AreaHighlightColor = Color::White();
    SpriteRef PreviewSpriteReference;
    ConfigRef<brackwold::LevelBackgroundConfig> LevelBackgroundConfig;
    int ChaptersInArea = 10;
    SerializedModifierSettings NormalModifiers;
    SerializedModifierSettings HardModifiers;
    EnemyRoster Roster;
    /// The chapters take these in turn.
    std::vector<EnemyBossType> Bosses;
    RECORD(AreaData, Type, LocaKey, AreaHighlightColor, PreviewSpriteReference, LevelBackgroundConfig, ChaptersInArea,
           NormalModifiers, HardModifiers, Roster, Bosses);

    std::string Name() const;
    std::string NameColorized() const;
};

/// The areas in the order of the campaign, and the numbering of chapters that follows from it. Chapters count from 1.
struct AreaConfig {
    std::vector<AreaData> AreaList;
    RECORD(AreaConfig, AreaList);

    int LastChapter() const;
    /// The areas that have chapters.
    std::vector<AreaType> AreasInOccurence() const;
    std::vector<AreaType> GetAreasUntil(AreaType areaInclusive) const;

    /// The chapter is clamped, so the tutorial plays in the first area.
    const AreaData& GetAreaData(int chapter) const;
    /// Throws for an area that is not listed.
    const AreaData& GetAreaData(AreaType area) const;
    AreaType GetAreaType(int chapter) const { return GetAreaData(chapter).Type; }

    /// The ends of the list give themselves.
    AreaType GetNextArea(AreaType area) const;
    AreaType GetPreviousArea(AreaType area) const;

    /// From 1. A number that is no chapter is returned as it is.
    int GetChapterNumberInArea(int chapter) const;
    bool LastChapterOfArea(int chapter) const;
    int GetGlobalChapterNumberFromChapterNumberInArea(AreaType area, int chapterNumberInArea) const;
    int GetNextAreaFirstChapterOrLastChapterCurrentArea(int highestUnlockedChapter) const;

    const LevelDynamicHazardModifierSettings* TryGetDynamicHazardModifier(AreaType area, bool isHard,
                                                                          LevelDynamicHazardType type) const;
};

using IAreaConfig = AreaConfig;

constexpr bool IsUnderWater(AreaType area) {
    return area == AreaType::Atlantis || area == AreaType::OceanAbyss;
}

} // namespace brackwold
