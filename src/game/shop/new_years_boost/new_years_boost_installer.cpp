/*
 * Registers the boost's parts in two steps. The first binds the config, the stored section, its
 * persistence and the item processor; the second binds the model and the panel, and relies on the
 * first for the config and persistence that the model uses.
 */
#include "game/shop/new_years_boost/new_years_boost_installer.h"

#include "engine/assets/config.h"
#include "game/persistence/bind_savegame.h"
#include "game/shop/new_years_boost/new_years_boost_items_processor.h"
#include "game/shop/new_years_boost/new_years_boost_model.h"
#include "game/shop/new_years_boost/new_years_boost_panel.h"
#include "game/shop/new_years_boost/new_years_boost_persistence.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallNewYearsBoost(Container& container) {
    BindConfig<NewYearsBoostConfig>(container, "shop/new_years_boost");
    BindSavegame<NewYearsBoostSaveGame>(container);
    container.BindInterfacesAsSingleTo<NewYearsBoostPersistence, INewYearsBoostPersistence>();
    container.BindInterfacesAsSingleTo<NewYearsBoostItemsProcessor, IProcessor>();
}

void InstallNewYearsBoostUI(Container& container) {
    // NonLazy builds the model even if nothing asks for it, so the boost's state is followed
    // without its panel being opened.
    container.BindInterfacesAsSingleTo<NewYearsBoostModel, INewYearsBoostModel, IEventState>().NonLazy();
    BindPanel<NewYearsBoostPanelPresenter>(container, "shop/new_years_boost/panel");
}

} // namespace brackwold
