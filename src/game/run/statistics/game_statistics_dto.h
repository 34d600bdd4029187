#pragma once

#include "base/records/record.h"
#include "game/powerups/tome_id.h"
#include "game/powerups/weapon_id.h"
#include "game/run/game_mode.h"
#include "game/run/modifiers/modifier_settings.h"
#include "game/run/player/hero_id.h"

#include <optional>

namespace brackwold {

/// A tome has only its level and its id. Levels count from 0.
struct PowerUpDto {
    int Level = 0;
    brackwold::TomeId TomeId{};
    float DamagePerSecond = 0;
    float TotalDamage = 0;
    double TotalDirectDamage = 0;
    double TotalSecondaryDamage = 0;
    brackwold::WeaponId WeaponId{};
    int Kills = 0;

    RECORD(PowerUpDto, Level, TomeId, DamagePerSecond, TotalDamage, TotalDirectDamage, TotalSecondaryDamage, WeaponId,
           Kills);
};

/// A snapshot of a run, as the statistics panel shows it and as it is shared with a guild.
struct GameStatisticsDTO {
    static constexpr int DTOShareRunVersion = 10;

    brackwold::GameMode GameMode{};
    std::vector<PowerUpDto> Tomes;
    std::vector<PowerUpDto> Weapons;
    std::vector<std::int64_t> CoinRewardPerWave;
    int WavesDefeated = 0;
    int Level = 0;
    int EnemiesDefeatedCount = 0;
    int WaveCount = 0;
    float CurrentWaveProgress = 0;
    int Chapter = 0;
    int CurrentLeague = 0;
    int AdventureStage = 0;
    bool AdventureIsHard = false;
    HeroId Hero{};
    LevelModifierDto Modifiers;
    /// Only an adventure has them.
    std::optional<std::vector<StatModifierDto>> ShrineModifiers;
    std::int64_t DamageDealtToBoss = 0;

    RECORD(GameStatisticsDTO, GameMode, Tomes, Weapons, CoinRewardPerWave, WavesDefeated, Level, EnemiesDefeatedCount,
           WaveCount, CurrentWaveProgress, Chapter, CurrentLeague, AdventureStage, AdventureIsHard, Hero, Modifiers,
           ShrineModifiers, DamageDealtToBoss);
};

/// Asks for the statistics panel, by way of a PanelTrigger.
struct StatisticsRequest {
    GameStatisticsDTO Snapshot;
    bool CanShare = false;
};

} // namespace brackwold
