/*
 * Registers the collection's savegame section, the persistence that wraps it, the model that works
 * on that persistence, and the weapon smith's persistence.
 */
#include "game/meta/collection/collection_installer.h"

#include "game/meta/collection/collection_model.h"
#include "game/meta/collection/collection_persistence.h"
#include "game/meta/collection/collection_savegame.h"
#include "game/meta/collection/enemy_appearance_config.h"
#include "game/meta/weapon_smith/weapon_smith_installer.h"
#include "game/persistence/bind_savegame.h"

namespace brackwold {

void InstallCollection(Container& container) {
    BindSavegame<CollectionSavegame>(container);
    container.BindInterfacesAsSingleTo<CollectionPersistence, ICollectionPersistence>();
    container.BindInterfacesAsSingleTo<CollectionModel, ICollectionModel>();
    // Bound under its own type, as IEnemyAppearanceConfig is merely an alias for it.
    container.BindInterfacesAsSingleTo<EnemyAppearanceConfig>();
    InstallWeaponSmithPersistence(container);
}

} // namespace brackwold
