#pragma once

#include "game/run/player/companions/companion_presenter.h"

namespace brackwold {

/// Names an animal in the log; it decides nothing.
NAMED_ENUM(ShamanCompanionType, SpiritWolf, SpiritBear, SpiritSaber);

struct ShamanCompanionStatsData {
    float Damage = 0;
    /// Of the hero's health.
    float HpMultiplier = 1;
    float AttackCooldown = 1;
    /// The scale of the claw.
    float AttackArea = 1;
    float MovementSpeed = 0;
    /// Enemies that it can draw to itself at once.
    int TauntCount = 0;
    /// Seconds for which it stays dead.
    float ReviveCooldown = 0;
    RECORD(ShamanCompanionStatsData, Damage, HpMultiplier, AttackCooldown, AttackArea, MovementSpeed, TauntCount,
           ReviveCooldown);
};

struct ShamanCompanionData : CompanionData {
    ShamanCompanionType Type{};
    /// The staff's level picks the row for health; all else comes from the row before it.
    std::vector<ShamanCompanionStatsData> StatsPerLevel;
    DERIVED_RECORD(ShamanCompanionData, CompanionData, Type, Required(StatsPerLevel));

    /// Beyond either end it gives that end.
    const ShamanCompanionStatsData& Row(int index) const {
        return StatsPerLevel[std::clamp(index, 0, static_cast<int>(StatsPerLevel.size()) - 1)];
    }
};

/// The tuning of the Spirit Staff and its animals.
struct ShamanData {
    /// No single hit takes more than this share of an animal's health.
    float CompanionMaxHpPercentAsReceivedDamage = 1;
    /// The fraction by which the forge's healing raises the regeneration.
    float CompanionHealIncrease = 0;
    /// Squared, from the hero.
    float MinTeleportDistance = 0;
    float TeleportCooldown = 0;
    /// The evolution's damage circle, as a multiple of its boosting circle.
    float EvoRadius = 1;
    std::vector<ShamanCompanionData> Companions;
    std::vector<ShamanCompanionData> EvolutionCompanions;
    RECORD(ShamanData, CompanionMaxHpPercentAsReceivedDamage, CompanionHealIncrease, MinTeleportDistance,
           TeleportCooldown, EvoRadius, Companions, EvolutionCompanions);
};

} // namespace brackwold
