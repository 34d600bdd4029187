/*
 * Walks the weapons and tomes listed in the config and sets the unlocked flag that the collection
 * persistence keeps for each, so what is unlocked depends on the config alone and a second call
 * changes nothing further.
 */
#include "playtest/run/power_up_unlocks.h"

#include "game/meta/collection/i_collection_persistence.h"
#include "game/powerups/power_ups_config.h"
#include "game/powerups/tome_persistence.h"
#include "game/powerups/weapon_persistence.h"
#include "playtest/core/harness.h"

namespace brackwold {

void UnlockAllPowerUps(Harness& game) {
    ICollectionPersistence& collection = game.Resolve<ICollectionPersistence>();
    const PowerUpsConfig& config = game.Resolve<PowerUpsConfig>();
    for (const WeaponData& weapon : config.Weapons)
        collection.GetWeapon(weapon.WeaponId).Unlocked().Set(true);
    for (const TomeData& tome : config.Tomes)
        collection.GetTome(tome.TomeId).Unlocked().Set(true);
}

} // namespace brackwold
