#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// What dealt damage to an enemy. Only WeaponPrimary can roll critical hits.
NAMED_ENUM(DamageSourceType, WeaponPrimary, WeaponSecondary, PlayerReflect, PlayerRevive, FreezeAttackingEnemies,
           Shockwave, Flamethrower, FreezeBreakableItem, PlayerExplosion, WizardSet, CurseSpread, TideWardenTsunami,
           FrostQueenUltimate);

} // namespace brackwold
