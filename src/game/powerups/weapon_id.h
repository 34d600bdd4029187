#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// Every weapon and evolution. Which one evolves into which is tuning, and cannot be told from the values.
NAMED_ENUM(WeaponId, PoisonDarts, FireOrb, DivineAura, IceWand, Katana, ArcaneStaff, Crossbow, Bomb, Scythe, Sword,
           HuntingBow = 11, Boomerang, Hammer, ChainLightning, ExplosiveMines, DragonBreath, IceGauntlet, FireStaff,
           SpiritStaff, ArcaneWand, EvolutionCrossbow, EvolutionFireOrb, EvolutionBomb, EvolutionDivineAura,
           EvolutionBoomerang, EvolutionArcaneStaff, EvolutionIceWand, EvolutionHammer, EvolutionChainLightning,
           EvolutionDragonBreath, EvolutionPoisonDarts, PaladinHammer, EvolutionArcaneWand, EvolutionSword,
           EvolutionHuntingBow, EvolutionExplosiveMines, EvolutionFireStaff, EvolutionIceGauntlet, EvolutionKatana,
           EvolutionSpiritStaff, EvolutionPaladinHammer, EvolutionScythe, DualPistols, EvolutionDualPistols, DemonStaff,
           EvolutionDemonStaff, BarbarianAxes, EvolutionBarbarianAxes, Shotgun, EvolutionShotgun, ChronoDiscs,
           EvolutionChronoDiscs, QuarterStaff, EvolutionQuarterStaff, Trident, EvolutionTrident, SnowCannon,
           EvolutionSnowCannon, Shuriken, EvolutionShuriken, FrostQueenWeapon, FrostQueenEvolutionWeapon);

} // namespace brackwold
