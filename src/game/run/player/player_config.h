#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/math/color.h"
#include "base/records/record.h"
#include "game/run/game_mode.h"
#include "game/run/player/hero_id.h"

namespace brackwold {

/// The tuning of the hero in a run. Times are seconds and lengths field units.
struct PlayerConfig {
    Color HitColor;
    Color PoisonColor;

    float RandomProjectileSpawnVariation = 0;
    float RandomBombSpawnVariation = 0;
    /// Between the shots of one volley.
    float RandomDelayWithinShoot = 0;

    /// Entry i leads from level i to the next, so entry 0 is unused.
    std::vector<int> DefaultExperiencePerLevel;
    OrderedDictionary<GameMode, std::vector<int>> ExperiencePerLevelPerGameModeOverride;

    float AttractorSpeed = 0;
    /// For how long, and how fast, an attracted pick-up first moves away from the hero.
    float AttractorDeflectRange = 0;
    float AttractorDeflectRangeSpeed = 0;

    float ReviveGodModeSeconds = 0;
    float LevelUpGodModeSeconds = 0;

    /// A tick's damage is a share of the maximum health, and its rate of fire the time between two.
    float BurnHealthPercentDamage = 0.05f;
    float BurnDamageRateOfFire = 0.5f;
    float PoisonHealthPercentDamage = 0.05f;
    float PoisonDamageRateOfFire = 0.5f;
    float PoisonTimeToClear = 5;

    std::vector<HeroId> AimArrowHeroes;
    float CoinCounterVisibleDurationSeconds = 3;
    int ReviveBaseGemPrice = 30;
    int ReviveIncreaseGemPrice = 30;

    const std::vector<int>& ExperiencePerLevel(GameMode mode) const;
    bool ShowAimArrow(HeroId hero) const;

    RECORD(PlayerConfig, HitColor, PoisonColor, RandomProjectileSpawnVariation, RandomBombSpawnVariation,
           RandomDelayWithinShoot, DefaultExperiencePerLevel, ExperiencePerLevelPerGameModeOverride, AttractorSpeed,
           AttractorDeflectRange, AttractorDeflectRangeSpeed, ReviveGodModeSeconds, LevelUpGodModeSeconds,
           BurnHealthPercentDamage, BurnDamageRateOfFire, PoisonHealthPercentDamage, PoisonDamageRateOfFire,
           PoisonTimeToClear, Renamed(AimArrowHeroes, "ShowAimArrow"), CoinCounterVisibleDurationSeconds,
           ReviveBaseGemPrice, ReviveIncreaseGemPrice);
};

using IPlayerConfig = PlayerConfig;

} // namespace brackwold
