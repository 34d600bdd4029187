#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// The heroes. No hero has the value 0.
NAMED_ENUM(HeroId, Knight = 1, DarkRanger, CrazyTinkerer, FireWizard, FrostWizard, BladeMaster, SpiritShaman,
           ArcaneMage, Paladin, Reaper, PirateGirlGunslinger, Warlock, Barbarian, BigGameHunter, ClockworkMage, Monk,
           TideWarden, Santa, Assassin, FrostQueen);

} // namespace brackwold
