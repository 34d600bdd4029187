#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// The tomes, each named after what it improves.
NAMED_ENUM(TomeId, WeaponDamage, PlayerArmor, PlayerHealthPool, PlayerHealthRegeneration, WeaponCooldown, WeaponArea,
           WeaponProjectileSpeed, WeaponDuration, WeaponExtraProjectiles, PlayerSpeed, PlayerAttractor,
           ExperienceBonus = 12, GoldBonus, CriticalHit = 15, Evasion);

} // namespace brackwold
