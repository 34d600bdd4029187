#pragma once

#include "base/lifetime/disposer.h"
#include "game/meta/equipment/blacksmith/equipment_blacksmith_presenters.h"
#include "game/meta/equipment/menu_bar/load_out_menu_bar_presenter.h"
#include "game/meta/equipment/panels/equipment_slot_presenters.h"
#include "game/ui/controls/tab_menu_view.h"
#include "game/ui/lists/optimized_vertical_scroll_view.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"
#include "game/ui/resources/hud_resources_presenter.h"

namespace brackwold {

class IRewardTargetsService;
class Label;
template <class T>
class IViewPool;

NAMED_ENUM(BlacksmithFunctionType, Fuse, Exchange);

/// Fuse and exchange on tabs, over one grid of the whole inventory.
class EquipmentBlackSmithPanelView final : public PanelView {
public:
    LoadOutMenuBarView* MenuBar = nullptr;
    TabMenuView* TabMenu = nullptr;
    EquipmentFuseView* FuseView = nullptr;
    EquipmentExchangeView* ExchangeView = nullptr;
    HudResourcesView* HudResources = nullptr;
    std::vector<EquipmentFilterView*> Filters;
    Node* EmptyListItemRoot = nullptr;
    Label* EmptyListText = nullptr;
    Widget* EquipmentContent = nullptr;
    OptimizedVerticalScrollView* Scroll = nullptr;

    void DisableTabsViews() const;
    void ShowEmptyEquipmentContentInfo(bool show, const std::string& text) const;

    COMPONENT(EquipmentBlackSmithPanelView, MenuBar, TabMenu, FuseView, ExchangeView, HudResources, Filters,
              EmptyListItemRoot, EmptyListText, EquipmentContent, Scroll);
};

/// One grid of the inventory under both tabs, in the order and with the items that the active tab shows.
/// Every opening starts on the fuse tab with nothing chosen.
class EquipmentBlackSmithPanelPresenter final : public PanelPresenter<EquipmentBlackSmithPanelView> {
public:
    void Initialize() override;

private:
    void InitializeView() override;
    void OnBeforeOpen() override;
    void OnBeforeClose() override;

    void ActivateTab(int index, BlacksmithFunctionType function);
    void ClearSelections();
    void SetupItems();
    /// The grid holds views only for the rows in sight, of what the tab shows in its order.
    void ReOrganizeInventory(bool toTop);

    EquipmentFuseModel& _fuse = Inject();
    EquipmentExchangeModel& _exchange = Inject();
    EquipmentFusePresenter& _fusePresenter = Inject();
    EquipmentExchangePresenter& _exchangePresenter = Inject();
    IEquipmentModel& _equipment = Inject();
    ILoadOutMenuBarTabs& _tabs = Inject();
    ILoadOutMenuBarPresenterFactory& _menuBars = Inject();
    IHudResourcesPresenterFactory& _resourceBars = Inject();
    IEquipmentSlotFusePresenterFactory& _tilePresenters = Inject();
    IViewPool<EquipmentInventorySlotView>& _tilePool = Inject();
    IRewardTargetsService& _rewardTargets = Inject();
    BlacksmithFunctionType _activeTab = BlacksmithFunctionType::Fuse;
    ReactiveProperty<BlacksmithFunctionType> _activeTabProperty{BlacksmithFunctionType::Fuse};
    ReactiveProperty<IEquipmentSelectionModel*> _equipmentSelectionModel;
    ReactiveProperty<EquipmentSelectionKey> _filterSelected{NotSelected};
    ReactiveProperty<EquipmentFilterType> _gridFilter{EquipmentFilterType::All};
    TransientDisposer _activeTabDisposer{Lifetime()};
    /// Everything of one layout of the grid.
    TransientDisposer _gridDisposer{Lifetime()};
};

} // namespace brackwold
