/*
 * Registers everything the jewel panels are made from in one container: pools of small views,
 * factories for the presenters, the panels themselves, and the models and the merge presenter as
 * single instances.
 */
#include "game/meta/jewels/panels/jewels_ui_installer.h"

#include "game/meta/jewels/merge/jewel_merge_model.h"
#include "game/meta/jewels/panels/jewel_assignment_model.h"
#include "game/meta/jewels/panels/jewel_info_panel_presenter.h"
#include "game/meta/jewels/panels/jeweler_bulk_merge_panel_presenter.h"
#include "game/meta/jewels/panels/jeweler_panel_presenter.h"
#include "game/meta/jewels/panels/jewels_panel_presenter.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallJewelsUI(Container& container) {
    BindPanelTrigger<std::shared_ptr<IJewelItemModel>>(container);
    BindViewPool<JewelTileView>(container, "meta/jewels/tile");
    BindViewPool<JewelTypeHeaderView>(container, "meta/jewels/header");
    // Presenters bound as factories are made on demand, one for each call, unlike the single
    // instances further down.
    container.BindFactory<IJewelSlotPresenterFactory, JewelSlotPresenter>();
    container.BindFactory<IJewelerSlotPresenterFactory, JewelerSlotPresenter>();
    container.BindFactory<IJewelInventoryPresenterFactory, JewelInventoryPresenter>();
    BindPanel<JewelsPanelPresenter>(container, "meta/jewels/panel");
    BindPanel<JewelerPanelPresenter>(container, "meta/jewels/jeweler_panel");
    container.BindInterfacesAsSingleTo<JewelMergePresenter>();
    BindPanel<JewelInfoPanelPresenter>(container, "meta/jewels/info_panel");
    // The second type argument also offers the presenter under its interface; the other panels
    // here are bound without one.
    BindPanel<JewelerBulkMergePanelPresenter, IJewelerBulkMergePanelPresenter>(container,
                                                                               "meta/jewels/bulk_merge_panel");
    // The models are single instances, so that all users of an interface work on the same state.
    container.BindInterfacesAsSingleTo<JewelAssignmentModel, IJewelAssignmentModel>();
    container.BindInterfacesAsSingleTo<JewelsPanelModel, IJewelsPanelModel>();
    container.BindInterfacesAsSingleTo<JewelMergeModel, IJewelMergeModel>();
}

} // namespace brackwold
