/*
 * Binds the run's pick-ups in two groups, enemy drops and breakables, each with its config. In a
 * binding the class comes first, followed by the interfaces it answers to.
 */
#include "game/run/pickups/pick_up_installer.h"

#include "base/inject/container.h"
#include "engine/assets/config.h"
#include "game/run/pickups/breakable_item_config.h"
#include "game/run/pickups/breakables/breakable_item_handler.h"
#include "game/run/pickups/breakables/breakable_item_spawner.h"
#include "game/run/pickups/breakables/breakable_items_pool_provider.h"
#include "game/run/pickups/breakables/coin_rush_pick_up_model.h"
#include "game/run/pickups/chest_pickup_model.h"
#include "game/run/pickups/drops/enemy_drop_item_handler.h"
#include "game/run/pickups/drops/enemy_drop_item_spawner.h"
#include "game/run/pickups/enemy_drop_config.h"
#include "game/run/pickups/magnet_item_effect.h"
#include "game/run/pickups/pick_up_item_handler.h"

namespace brackwold {

void InstallPickUps(Container& container) {
    BindConfig<EnemyDropConfig>(container, "run/drops");
    // Listens to the magnet and the drop spawner bound below, and sends arrived items to the drop
    // handler or the breakable handler. The latter it holds as Lazy, so that one is looked up on
    // first use.
    container.BindInterfacesAsSingleTo<PickUpItemHandler, IPickUpItemHandler>();
    container.BindInterfacesAsSingleTo<MagnetItemEffect, IMagnetItemEffect>();
    container.BindInterfacesAsSingleTo<EnemyDropItemSpawner, IEnemyDropItemSpawner, IDebugDropItemSpawner>();
    // PickUpItemHandler injects this by its class and not by an interface, so putting another
    // class here means changing that field too.
    container.BindInterfacesAsSingleTo<EnemyDropItemHandler, ICheatEnemyItemHandler>();
    container.BindInterfacesAsSingleTo<ChestPickupModel, IChestPickupModel>();

    BindConfig<BreakableItemConfig>(container, "run/crystals");
    container.BindInterfacesAsSingleTo<CoinRushPickUpModel, ICoinRushPickUpModel>();
    container.BindInterfacesAsSingleTo<BreakableItemHandler, IBreakableItemHandler, ICheatBreakableItemHandler>();
    container.BindInterfacesAsSingleTo<BreakableItemsPoolProvider, IBreakableItemsPoolProvider>();
    container.BindInterfacesAsSingleTo<BreakableItemSpawner, IBreakableItemSpawner>();
}

} // namespace brackwold
