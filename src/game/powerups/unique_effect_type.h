#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// Behaviours that are switched on as a whole, where a stat would only change a number.
NAMED_ENUM(UniqueEffectType, KnightSetRage, HealUpBeforeCoinRush, KnightWhirlwind, KnightExtraDamageToBosses,
           DarkRangerExplosiveArrows, DarkRangerWildThorns, TinkererNapalmTrail, TinkererOverheat, ExplosiveShield,
           RecurringShield, ReviveReleaseShockwave, AttractAllXpSeconds, FireWizardIgnite, FireWizardScorchedEarth,
           FrostMageShatter = 15, WizardSetSlowAura, BlademasterBladestorm, BlademasterSwordmaster, ShamanSpiritLink,
           ShamanThornSkin, ArcaneMageMindControl, ArcaneMageBarrage, PaladinHolyShield, PaladinHolyWrath,
           KnightDeflectiveBarrier, DarkRangerArrowStorm, TinkererTurret, FireWizardBurningAir, FrostMageBlizzard,
           BlademasterDeepCuts, ShamanSpiritOrbs, ArcaneMageTrinity, PaladinJudgement, ReaperShadowStep, ReaperCripple,
           ReaperUltimate, GunslingerStunEffect, GunslingerLvl40, GunslingerUltimate, SwordSharpEdge, SwordBluntEdge,
           CrossbowFireArrows, CrossbowFrostArrows, CrossbowEvoTwinWing, ArcaneWandParalyze, ArcaneWandArcaneBurn,
           WarlockDemonicCurse, WarlockEntrappingHex, WarlockUltimate, FireOrbsPyroSpiral, FireOrbsIncendiary,
           BombStunBomb, ChainLightningBlazeBolt, ChainLightningChainStability, BombFirebrandRocket, PoisonDartsRear,
           PoisonDartsFront, PoisonDartsBigDarts, PoisonDartsVenomousStasis, BarbarianUnleashedFury,
           BarbarianMasterOfRage, BarbarianUltimate, DivineAuraStunRadiance, DivineAuraHolyFire,
           DivineAuraVampiresGrasp, ScytheEvoCripplingSpiral, ScytheEvoBloodySpiral, ScytheDeepCuts,
           BoomerangStunningImpact, BoomerangWhirlingBlades, BoomerangFieryWhirlwind, BoomerangKnockback,
           PaladinHammerTyrScorcher, PaladinHammerStunningShock, ArcaneStaffFieryInferno, ArcaneStaffArcaneSnare,
           HammerHammerTime, HammerMassiveImpact, DragonBreathDragonsIgnition, DragonBreathDragonDestruction,
           BarbarianWildRampage, BarbarianWolfsGrasp, BarbarianBloodyFangs, BigGameHunterDeadZone,
           BigGameHunterScattershot, BigGameHunterThrillOfTheHunt, SpiritShamanCompanionHeal,
           SpiritShamanCompanionTeleportOnDamage, SpiritShamanVenomousStrike, WarlockDemonStaffCursedSwarm,
           WarlockDemonStaffDemonicFrenzy, WarlockDemonStaffPortalSurge, WarlockDemonStaffBeastlyCurse,
           BigGameHunterShotgunToxinBullets, BigGameHunterShotgunBearTrap, ClockworkMageTimeManipulation,
           ClockworkMageTimeBomb, ClockworkMageUltimate, BigGameHunterEvoShotgunBoost, MonkPressureWave, MonkAirShield,
           MonkUltimate, FrostWizardColdHands, TideWardenWaterBarricade, TideWardenWaves, TideWardenTsunami,
           ChronoDiscsSharpEdges, ChronoDiscsFlyingDiscIncrease, SantaHolidayLooter, SantaGiftMine, SantaHelpingElves,
           AssassinPoisonCloud, AssassinSlowDeath, AssassinShurikenTornado, FrostQueenFrostVulnerability,
           FrostQueenThaw, FrostQueenLongWinter);

} // namespace brackwold
