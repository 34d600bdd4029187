/*
 * Registers the potion classes with the container in three groups, so that each can live in a
 * scope of its own. The panel and the menu both resolve the package pool and the config that the
 * first group binds, so their containers must be able to reach that one.
 */
#include "game/run/pickups/potions/potions_installer.h"

#include "engine/assets/config.h"
#include "engine/scene/scene_bindings.h"
#include "game/run/pickups/potions/potions_config.h"
#include "game/run/pickups/potions/potions_handler.h"
#include "game/run/pickups/potions/potions_hud_presenter.h"
#include "game/run/pickups/potions/potions_hud_view.h"
#include "game/run/pickups/potions/potions_model_pool.h"
#include "game/run/pickups/potions/potions_panel_presenter.h"
#include "game/shop/packages/igp_model.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallPotionPackages(Container& container) {
    BindConfig<PotionsConfig>(container, "run/potions");
    // The run's packages end with the run.
    container.BindFactory<IIgpModelFactory, IgpModel>();
    // Bound as single, so users of the pool share one list of packages.
    container.BindInterfacesAsSingleTo<PotionsModelPool, IPotionsModelPool>();
}

void InstallPotionsPanel(Container& container) {
    BindViewPool<PotionInventoryItemView>(container, "run/potions/inventory_item");
    BindPanel<PotionsPanelPresenter>(container, "run/potions/panel");
}

void InstallPotions(Container& container) {
    BindTemplate<PotionsHudView>(container, "run/potions/menu");
    container.BindInterfacesAsSingleTo<PotionsHudPresenter, IPotionsHudPresenter>();
    // The menu's presenter resolves this binding through its lazy `IPotionsHandler`.
    container.BindInterfacesAsSingleTo<PotionsHandler, IPotionsHandler>();
}

} // namespace brackwold
