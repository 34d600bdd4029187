#include "game/run/pickups/pick_up_installer.h"

#include "base/inject/container.h"
#include "engine/assets/config.h"
#include "game/run/pickups/chest_pickup_model.h"
#include "game/run/pickups/drops/enemy_drop_item_handler.h"
#include "game/run/pickups/drops/enemy_drop_item_spawner.h"
#include "game/run/pickups/enemy_drop_config.h"
#include "game/run/pickups/magnet_item_effect.h"
#include "game/run/pickups/pick_up_item_handler.h"

namespace brackwold {

void InstallPickUps(Container& container) {
    BindConfig<EnemyDropConfig>(container, "run/drops");
    container.BindInterfacesAsSingleTo<PickUpItemHandler, IPickUpItemHandler>();
    container.BindInterfacesAsSingleTo<MagnetItemEffect, IMagnetItemEffect>();
    container.BindInterfacesAsSingleTo<EnemyDropItemSpawner, IEnemyDropItemSpawner, IDebugDropItemSpawner>();
    container.BindInterfacesAsSingleTo<EnemyDropItemHandler, ICheatEnemyItemHandler>();
    container.BindInterfacesAsSingleTo<ChestPickupModel, IChestPickupModel>();
}

} // namespace brackwold
