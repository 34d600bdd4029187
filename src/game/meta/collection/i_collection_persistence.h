#pragma once

#include "game/powerups/tome_persistence.h"
#include "game/powerups/weapon_persistence.h"

namespace brackwold {

/// The collection's records. Asking for one that is missing creates it.
class ICollectionPersistence {
public:
    virtual ~ICollectionPersistence() = default;

    virtual IWeaponPersistence& GetWeapon(WeaponId weaponId) = 0;
    virtual ITomePersistence& GetTome(TomeId tomeId) = 0;
};

} // namespace brackwold
