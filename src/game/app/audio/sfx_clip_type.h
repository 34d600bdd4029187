#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// The sound effects that game code asks for by name.
NAMED_ENUM(SfxClipType, None = -1, ButtonDefault, PlayerHit, EnemyHit, PickUpItem, AttractItem, Revive, ArrowHit,
           BombHit, Coin, LevelUp, TalentSelection, PoisonDartsShoot, WandShoot, KatanaShoot, FireWandShoot,
           CrossbowShoot, BombShoot, SwordShoot, FireOrbShoot, Heal, SelectPowerUp, StartWave, CompleteWave,
           CompleteChapter, GameOver, OpenChest, ChestItemAppear, ChestAppear, CountdownTick, Bow, Boomerang, Hammer,
           QuestComplete, ChainLightning, HuntingRifle, HeroUnlock, ExplosiveMinePlace, BreakableItemHit,
           BreakableItemBroke, Shockwave, FlameThrower, FreezeWave, GoldRushPickUp, MagnetPickUp, RagePickUp,
           ShieldPickUp, DragoonPickUp, PlayerBurn, DragonBreath, IceGauntlet, FireStaff, FireBallsExplode,
           PlayerPoison, MeteorImpact, SelfDestructWarning, ShamanCompanion, ArcaneWand, BigWave, HorseNeigh,
           SkeletonSummon, FireLordSummonSmall, FireLordSummonBig, FireLordCrack, PaladinHammer, SnowballExplode,
           PlagueDoctorSummon, BottleBreak, HeroChargedEffect, IcicleImpact, KrakenSummonBig, KrakenSummonSmall,
           KrakenAttack, HeroUpgrade, ScytheShoot, PotionDrink, DualPistols, EvolutionDualPistols, IceElementalAttack,
           InfernalSpawn, InfernalAttack, ImpAttack, ImpSpawn, BarbarianAxes, ThunderStrike, Shotgun, EvolutionShotgun,
           GoblinMachineGatlingShot, GoblinMachineGatlingClip, GoblinMachineRocketLauncher, GoblinMachineRocketExplode,
           ChronoDiscs, FeatureUnlockedAnticipation, FeatureUnlocked, Whoosh, LuckyWheelSpin, LuckyWheelReward, Trident,
           TridentEvolution, Shuriken, ShurikenEvolution, PowerUpLevelUp, PowerUpStreamClick, PowerUpRayAppear,
           Firework, PowerUpChestOpenMusic, PowerUpChestMusic, FrostQueenWeapon, FrostQueenEvolutionWeapon);

} // namespace brackwold
