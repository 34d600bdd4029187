#pragma once

#include "base/records/record.h"
#include "base/time/date_only.h"
#include "game/meta/chapters/area_type.h"
#include "game/meta/chapters/chapter_data.h"
#include "game/modes/arena/forge_offer_data.h"
#include "game/powerups/weapon_id.h"
#include "game/run/level/event_scaling_settings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brackwold {

/// One stage of a tower: its level, the area whose looks its enemies take, and the preset of its level modifiers.
struct ArenaRowSettings {
    brackwold::ChapterData ChapterData;
    AreaType EnemyRemapArea{};
    int ModifierId = 0;
    RECORD(ArenaRowSettings, Required(ChapterData), EnemyRemapArea, ModifierId);
};

/// The stages of one arena, bottom first. Their count is the height of the tower and decides completion.
struct ArenaBalanceConfig {
    std::vector<ArenaRowSettings> ArenaRows;
    RECORD(ArenaBalanceConfig, Required(ArenaRows));
};

/// One arena event. Times are UTC ticks (100 ns since 0001-01-01); the end is inclusive.
struct ArenaEventSettings {
    std::string Id;
    WeaponId FeaturedWeapon = WeaponId::ArcaneWand;
    std::int64_t StartTimeTicks = 0;
    std::int64_t EndTimeTicks = 0;
    ArenaBalanceConfig BalanceConfig;
    RECORD(ArenaEventSettings, Required(Id), Required(FeaturedWeapon), Required(StartTimeTicks), Required(EndTimeTicks),
           Required(BalanceConfig));

    /// Stages count from 1 to the number of rows; null outside.
    const ArenaRowSettings* GetDataForStage(int stage) const;
    int StageCount() const { return static_cast<int>(BalanceConfig.ArenaRows.size()); }
};

/// The replaceable part of the arena: its schedule, the forge's offers by day, and the tuning of its runs. A release
/// build has none until a bundle is loaded.
struct ArenaEventsConfig {
    std::vector<ArenaEventSettings> Events;
    std::vector<ForgeOfferData> Offers;
    /// Seconds of run time until the first breakable item of a stage.
    float BreakableItemInitialSpawnSeconds = 20;
    /// Seconds from picking one up to the next.
    float BreakableItemSpawnSeconds = 30;
    /// Enemies to defeat in every stage.
    int RequiredEnemyKillCount = 100;
    /// How the enemies grow within a run, towards the three maximum factors.
    EventScalingSettings ScalingSettings;
    float EnemyMaxDamageFactor = 1;
    float EnemyMaxHealthFactor = 1;
    float EnemyMaxMovementSpeedFactor = 1;
    /// Base enemy factors by the player's highest unlocked chapter, chapter 1 first.
    std::vector<EnemyStatMultiplierData> ChapterStatMultipliers{EnemyStatMultiplierData{}};
    RECORD(ArenaEventsConfig, Events, Offers, BreakableItemInitialSpawnSeconds, BreakableItemSpawnSeconds,
           RequiredEnemyKillCount, ScalingSettings, EnemyMaxDamageFactor, EnemyMaxHealthFactor,
           EnemyMaxMovementSpeedFactor, ChapterStatMultipliers);

    int RequiredKillsCount() const { return RequiredEnemyKillCount; }
    EnemyStatMultiplierData EnemyMaxFactors() const {
        return {EnemyMaxHealthFactor, EnemyMaxDamageFactor, EnemyMaxMovementSpeedFactor};
    }

    /// The first event of that id.
    const ArenaEventSettings* TryGetArenaSettings(const std::string& id) const;
    /// The event that has not ended at the time and starts first; of equal starts the first listed. An event that
    /// runs wins over every later one.
    const ArenaEventSettings* TryGetArenaSettings(std::int64_t nowTicks) const;
    /// Those that started before the time, by start.
    std::vector<const ArenaEventSettings*> GetPastArenas(std::int64_t nowTicks) const;
    /// Chapter 1 and below take the first entry; past the list, the last.
    EnemyStatMultiplierData GetChapterDifficulty(int chapter) const;
    /// The forge's card offer of a calendar day: the offer whose ticks fall on that day.
    std::optional<ForgeOfferData> TryGetOfferData(DateOnly day) const;

    /// What the content check refuses, or empty.
    std::string Validate() const;
};

} // namespace brackwold
