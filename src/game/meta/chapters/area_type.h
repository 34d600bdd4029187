#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// The landscapes that chapters play in. Their order in the campaign is tuning, and is not this one.
NAMED_ENUM(AreaType, Forest, CrystalMines, Desert, MistyMarshes, Ice, DragonForest, Cemetery, CloudyHeights, FireFields,
           FestivalDistrict, CursedCoast, ForgottenCitadels, ElementalTower, LostLibrary, BewitchedGarden, DarkLake,
           PowerPlant, OrcOutpost, FrozenLands, LavaLands, OceanAbyss, ZenGarden, AbandonedTemple, VampireLair,
           Atlantis, CactusCanyon, MayaRuins, TropicalForest, CityOfShadows, AncientLands, BeastRealm, PhantomPalace,
           AncientStoneCircle, HellPath, DarkForest, MountainPath, SteamPunk, Ship, EnchantedForest, VikingShip, Farm,
           AlchemistLaboratories, CandyLand, ToxicJungle, Catacombs);

} // namespace brackwold
