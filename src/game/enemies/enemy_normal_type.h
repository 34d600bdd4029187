#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// Every kind of enemy but the bosses. The savegame keys the bestiary by it, so new kinds go at the end.
NAMED_ENUM(EnemyNormalType, Bat, SwarmBat, Goblin1, Goblin2, Goblin3, DarkGoblin1, DarkGoblin2, DarkGoblin3, Skeleton,
           SkeletonArmored, Ogre, Werewolf, Spider, Scarab, Mummy, MummyArmed, DesertSnake, Werecrocodile, WinterSnake,
           IceBat, IceGolem, IceKnight, IceKnightArmored, Wolf, Yeti, Ghost, Infernal, DeathKnight, FireGoblin,
           Salamander, Imp, FireKnight, MagmaWolf, FireGolem, Jellyfish, JellyfishSwarm, Crab, Murloc, PirateSkeleton,
           PirateSkeletonCaptain, Wereshark, ZombieTurtle, KrakenCaptain, Crow, CrowSwarm, UndeadPeasant, UndeadDog,
           UndeadFootman, UndeadHalberdier, ExplosionGoblin, Banshee, UndeadOgre, ArmedBatteringRam, FireBat,
           ElectricBat, SwarmElectricBat, WaterWisp, ElectricKnight, ElectricGolem, Rat, Vampire, BansheeQueen,
           PiranhaPlant, Witch, GiantPlant, GiantToad, SwampKnight, SwampKnightArmored, PoisonToad, ElectricWisp,
           MagnetKnight, PowerBall, MagnetGolem, CaveBat, CaveSpider, GoblinMiner, Mole, DrillBot, Turtle, DragonFly,
           DragonFlySwarmRed, Frog, SalamanderGreen, MossyGolem, SwampSnake, BigDragon, BiggerDragon, Dragon,
           EarthGolem, Orc, DireWolf, ArmoredOrc, OrcShaman, BoarRider, Tauren, FrostLizard, UndeadPolarBear,
           IceElemental, Scorpion, FireTurtle, Phoenix, Blacksmith, SkyKnight, CloudSerpent, Griffin, SkyWarden,
           ThunderWisp, Piranha, PufferFish, SeaSnail, AnglerFish, Stingray, Siren, SpiritFlameBlue, SpiritFlameRed,
           SilkMoth, LanternRed, Ninja, KitsuneWarrior, Tanuki, RedPanda, Oni, PoisonMoth, Cultist, BatMonster,
           VampireLord, ExoticFish, SwarmExoticFish, Axolotl, Neptune, SombreroSkeleton, PonchoSkeleton, CactusBehemoth,
           GiantArmadillo, BrownTurtle, MaskedSkeleton, MaskedSkeletonShield, Jaguar, FeatheredSnake, Parrot, Monkey,
           PoisonBug, Gorilla, Slime, ShadowWarrior, Sorceress, Medusa, DarkLord, Trilobite, Velociraptor, Pterodactyl,
           Triceratops, TRex, BeastSoldier, Centaur, Chimera, GhostSlime, UndeadButler, PhantomAssassin, UndeadQueen,
           Eyeball, Voltspike, Lumigem, Stonewall, BlazeFury, Boomblob, FrostFire, Hellhound, PhantomWolf, Eagle,
           Bigfoot, Airship, ArmedSteamCitizen, Engineer, MechanicalRat, SteamCitizen, SteamGolem, Seagull, ArcherElf,
           Dryad, Firefly, SwarmFirefly, YellowSlime, AxThrower, Berserker, JotunnChampion, VikingWarrior, Chicken,
           Goat, Sheep, Necrochemist, Tormentor, Venomite, LootGoblin, CakeGoblin, CandyWarrior, CandyWizard, Jellybear,
           MurlocElite, MurlocShaman, PoisonBat, PoisonJaguar, PoisonsWarmBat, Catacombskulker, CouncilorElite);

} // namespace brackwold
