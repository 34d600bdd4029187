/*
 * Registers the growth fund in the container in two parts: config, savegame, persistence and items
 * processor in one, model and panel in the other.
 */
#include "game/shop/growth_fund/growth_fund_installer.h"

#include "engine/assets/config.h"
#include "game/persistence/bind_savegame.h"
#include "game/shop/growth_fund/growth_fund_items_processor.h"
#include "game/shop/growth_fund/growth_fund_model.h"
#include "game/shop/growth_fund/growth_fund_panel.h"
#include "game/shop/growth_fund/growth_fund_persistence.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallGrowthFund(Container& container) {
    BindConfig<GrowthFundConfig>(container, "shop/growth_fund");
    BindSavegame<GrowthFundSavegame>(container);
    container.BindInterfacesAsSingleTo<GrowthFundPersistence, IGrowthFundPersistence>();
    container.BindInterfacesAsSingleTo<GrowthFundItemsProcessor, IProcessor>();
}

void InstallGrowthFundUI(Container& container) {
    // Marked non-lazy, so that the model is created even if nothing asks for it, for instance
    // while the panel is never opened.
    container.BindInterfacesAsSingleTo<GrowthFundModel, IGrowthFundModel>().NonLazy();
    BindPanel<GrowthFundPanelPresenter>(container, "shop/growth_fund/panel");
}

} // namespace brackwold
