#pragma once

#include "game/powerups/status_effect_data.h"
#include "game/run/player/companions/warlock/warlock_companion_data.h"

namespace brackwold {

/// Where the evolved staff's portals open, and how they shoot.
struct DemonStaffPortalData {
    /// From the hero.
    float SpawnRadiusMin = 0;
    float SpawnRadiusMax = 0;
    /// Half the width along which bolts leave.
    float SpawnOffset = 0;
    /// The way that all bolts fly, in degrees from the right.
    float SpawnAngle = 0;
    /// Seconds between two portals.
    float SpawnDelay = 0.25f;

    RECORD(DemonStaffPortalData, SpawnRadiusMin, SpawnRadiusMax, SpawnOffset, SpawnAngle, SpawnDelay);
};

/// The demon staff, its portals and the Warlock's demons. The durations of the status effects are factors on the
/// shot's duration.
struct DemonStaffSettings {
    /// How far bolts veer at first, and how fast that wears off each second.
    float SideSpeed = 0;
    float SideSpeedDampening = 0;
    float DelayBetweenProjectiles = 0;
    /// How fast a homing bolt gives up its launch heading, each second.
    float TargetingDirBiasInterpSpeed = 0.125f;
    /// Degrees in all, ahead of the hero.
    float TargetingConeAngle = 180;
    float DemonicCurseRadius = 0;

    WarlockCompanionData Imp;
    float ImpProjectileSpeedMultiplier = 1;
    StatusEffectData ImpCurseEffect;
    /// Is added to the shot's radius.
    float EntrappingCurseRadius = 0;
    /// Seconds.
    float EntrappingDuration = 0;

    WarlockCompanionData Infernal;
    StatusEffectData InfernalCurseEffect;
    StatusEffectData InfernalSlowEffect;
    /// What a secondary hit of the staff adds to the ultimate.
    int WarlockCurseUltimateCharge = 1;

    DemonStaffPortalData PortalData;
    /// Further portals.
    int PortalSurgePortalCount = 0;
    StatusEffectData BeastlyCurseEffect;

    RECORD(DemonStaffSettings, SideSpeed, SideSpeedDampening, DelayBetweenProjectiles, TargetingDirBiasInterpSpeed,
           TargetingConeAngle, DemonicCurseRadius, Imp, ImpProjectileSpeedMultiplier, ImpCurseEffect,
           EntrappingCurseRadius, EntrappingDuration, Infernal, InfernalCurseEffect, InfernalSlowEffect,
           WarlockCurseUltimateCharge, PortalData, PortalSurgePortalCount, BeastlyCurseEffect);
};

/// One of the settings' effects, lasting as long as it does on a shot of that duration.
inline StatusEffectDto ForShotDuration(const StatusEffectData& effect, float shotDuration) {
    StatusEffectDto scaled = effect.ToDto();
    scaled.Duration *= shotDuration;
    return scaled;
}

} // namespace brackwold
