/*
 * Binds the load-outs in two steps: first the store with its savegame record, then the models,
 * cards and panels that work on it.
 */
#include "game/meta/loadouts/loadout_installer.h"

#include "engine/assets/config.h"
#include "game/meta/jewels/panels/jewels_ui_installer.h"
#include "game/meta/loadouts/loadout_model.h"
#include "game/meta/loadouts/loadout_panel_presenter.h"
#include "game/meta/loadouts/loadout_persistence.h"
#include "game/persistence/bind_savegame.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallLoadOutPersistence(Container& container) {
    BindSavegame<LoadOutSavegame>(container);
    container.BindInterfacesAsSingleTo<LoadOutPersistence, ILoadOutPersistence>();
}

// The models bound here inject ILoadOutPersistence, so this container must be able to reach what
// InstallLoadOutPersistence binds.
void InstallLoadOuts(Container& container) {
    BindConfig<LoadOutConfig>(container, "meta/loadouts");
    container.BindFactory<IFullLoadOutModelFactory, FullLoadOutModel>();
    // One instance stands behind both interfaces, so the model that the panel shows is also the
    // one that hears of fused items.
    container.BindInterfacesAsSingleTo<LoadOutModel, ILoadOutModel, IEquipmentMergeListener>();
    container.BindInterfacesAsSingleTo<BattlePassFullLoadOutModel, IBattlePassFullLoadOutModel>();
    container.BindFactory<IFullLoadOutPresenterFactory, FullLoadOutPresenter>();
    container.BindFactory<IBattlePassLoadOutAdPresenterFactory, BattlePassLoadOutAdPresenter>();
    BindViewPool<FullLoadOutView>(container, "meta/loadouts/card");
    BindPanel<LoadOutPanelPresenter>(container, "meta/loadouts/panel");
    InstallJewelsUI(container);
}

} // namespace brackwold
