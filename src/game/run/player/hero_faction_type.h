#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// The faction that a hero belongs to.
NAMED_ENUM(HeroFactionType, MagicCouncil, WarriorsGuild, ShadowSyndicate, NatureGuardians, MechanistLeague, Special);

} // namespace brackwold
