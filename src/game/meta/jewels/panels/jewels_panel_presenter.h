#pragma once

#include "engine/scene/i_view_pool.h"
#include "game/meta/equipment/menu_bar/load_out_menu_bar_presenter.h"
#include "game/meta/jewels/panels/jewel_slot_presenter.h"
#include "game/meta/jewels/panels/jewel_tile_presenters.h"
#include "game/meta/jewels/panels/jewels_panel_view.h"
#include "game/ui/lists/optimized_vertical_scroll_view.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/resources/hud_resources_presenter.h"

namespace brackwold {

class IEquipmentModel;
class IJewelsPanelModel;
struct JewelsConfig;

/// The jewels panel: the sockets of the worn items, and the inventory of jewels that are not worn, laid out again
/// on opening and once a frame at most after the inventory or a socket changed.
class JewelsPanelPresenter final : public PanelPresenter<JewelsPanelView> {
public:
    void Initialize() override;
    Task<> CloseAsync() override;

private:
    void InitializeView() override;
    void OnBeforeOpen() override;
    void OnBeforeClose() override;

    void SwitchDisplayed();
    void SetupItems();
    /// The list holds views only for the rows in sight: a kind's heading, or up to five tiles.
    void ReOrganizeInventory();
    OptimizedVerticalScrollView::Item SpawnRow(std::vector<std::shared_ptr<IJewelItemModel>> row);
    std::vector<std::shared_ptr<IJewelItemModel>> OrderedInventory() const;

    IEquipmentModel& _equipment = Inject();
    IJewelsModel& _jewels = Inject();
    IJewelsPanelModel& _panelModel = Inject();
    IJewelAssignmentModel& _assignment = Inject();
    const FeatureUnlockConfig& _unlocks = Inject();
    const JewelsConfig& _config = Inject();
    IJewelInventoryPresenterFactory& _tiles = Inject();
    IJewelSlotPresenterFactory& _slots = Inject();
    IHudResourcesPresenterFactory& _resourceBars = Inject();
    ILoadOutMenuBarPresenterFactory& _menuBars = Inject();
    ILoadOutMenuBarTabs& _tabs = Inject();
    IViewPool<JewelTileView>& _itemViewPool = Inject();
    IViewPool<JewelTypeHeaderView>& _headerViewPool = Inject();
    /// The tiles in sight, by jewel.
    OrderedDictionary<std::string, JewelTileView*> _equipmentInventorySlotViews;
    /// Everything of one layout of the list.
    TransientDisposer _divisorDisposer{Lifetime()};
    float _headerHeight = 0;
    bool _inventoryActive = true;
};

} // namespace brackwold
