#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// The families of bosses.
NAMED_ENUM(EnemyBossType, Spider, Dragon, FrostWorm, DeathKnight, EarthWorm, FireLord, PlagueDoctor, Kraken,
           ThunderDragon, Samurai, GoblinMachine, Slime, StormElemental, KingOfTheApes);

} // namespace brackwold
