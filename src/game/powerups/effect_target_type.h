#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// Which weapons a modifier reaches. "Evo" is the evolution of the named weapon.
NAMED_ENUM(EffectTargetType, All, SpecificWeaponAndEvo, SpecificWeaponWithoutEvo);

} // namespace brackwold
