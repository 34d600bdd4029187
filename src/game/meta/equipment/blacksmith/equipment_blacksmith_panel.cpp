/*
 * Runs the panel where equipment is fused or exchanged, with two tabs over one shared grid. A
 * change of tab goes through ActivateTab, which drops the old selections, swaps the selection
 * model, activates the matching presenter and lays out the grid. Changes of the filter, the
 * inventory or a slot's level are merged into one delayed layout. Three lifetimes are kept apart:
 * that of the view, that of the active tab and that of a single layout of the grid.
 */
#include "game/meta/equipment/blacksmith/equipment_blacksmith_panel.h"

#include "base/reactive/combine.h"
#include "engine/scene/i_view_pool.h"
#include "engine/text/label.h"
#include "game/localisation/script_localization.h"
#include "game/meta/rewards/i_reward_targets_service.h"
#include "game/ui/lists/tile_row_item.h"

namespace brackwold {

namespace {

// Both the layout of a row and the step of the loop that cuts the items into rows, so the two
// cannot drift apart.
constexpr int PerRow = 6;
constexpr float TileHeight = 150;
constexpr float TileGap = 8;

} // namespace

// Hides both, because a presenter that becomes active shows its own view and does not hide the
// other one.
void EquipmentBlackSmithPanelView::DisableTabsViews() const {
    FuseView->SetVisible(false);
    ExchangeView->SetVisible(false);
}

void EquipmentBlackSmithPanelView::ShowEmptyEquipmentContentInfo(bool show, const std::string& text) const {
    EmptyListItemRoot->SetActive(show);
    EmptyListText->SetText(text);
}

void EquipmentBlackSmithPanelPresenter::Initialize() {
    _tabs.Register({.Id = LoadOutMenuBarTabId::Blacksmith,
                    .Panel = TypeIdOf<EquipmentBlackSmithPanelView>,
                    .Notification = _fuse.CanFuseAnyEquipment()});
}

void EquipmentBlackSmithPanelPresenter::InitializeView() {
    EquipmentBlackSmithPanelView& view = View();
    // Stands in until the first layout knows whether there is an item to show.
    view.ShowEmptyEquipmentContentInfo(true, ScriptLocalization::get_more_equipment_by_opening_chests());
    _menuBars.Create(*view.MenuBar, Lifetime());
    _resourceBars.Create(*view.HudResources, Lifetime());
    // Both presenters get the same key, which the active one writes and the tiles of the grid
    // receive. Setup must come before the first ActivateTab, since SetActive uses the view stored
    // here.
    _fusePresenter.Setup(*view.FuseView, _filterSelected);
    _exchangePresenter.Setup(*view.ExchangeView, _filterSelected);
    // The index is cast straight to the enum, so the tabs in the view must be in its order: 0 is
    // Fuse and 1 is Exchange.
    view.TabMenu->OnTabClicked()
        .Subscribe([this](int index) { ActivateTab(index, static_cast<BlacksmithFunctionType>(index)); })
        .AddTo(Lifetime());
    SetupItems();
}

void EquipmentBlackSmithPanelPresenter::OnBeforeOpen() {
    ActivateTab(0, BlacksmithFunctionType::Fuse);
    _rewardTargets.OverrideTargetsToBar(*View().HudResources, {CurrencyType::Coins});
}

void EquipmentBlackSmithPanelPresenter::OnBeforeClose() {
    _rewardTargets.CancelOverrides();
    View().Scroll->Clear();
    // Ends what the last layout registered. The next opening builds the grid anew through
    // ActivateTab.
    _gridDisposer.Clear();
}

void EquipmentBlackSmithPanelPresenter::ClearSelections() {
    // Both models are emptied, whichever tab is active, so that no choice carries over to the
    // other tab.
    _fuse.RemoveAll();
    _exchange.RemoveAll();
    _filterSelected.Set(NotSelected);
}

void EquipmentBlackSmithPanelPresenter::ActivateTab(int index, BlacksmithFunctionType function) {
    // Comes first, so that the previous tab's presenter no longer listens when the selections are
    // emptied. It also keeps subscriptions from piling up when the same tab is activated again.
    _activeTabDisposer.Clear();
    _activeTab = function;
    ClearSelections();
    View().DisableTabsViews();
    View().TabMenu->SetActiveTab(index);
    IEquipmentSelectionModel& model = function == BlacksmithFunctionType::Fuse
                                          ? static_cast<IEquipmentSelectionModel&>(_fuse)
                                          : static_cast<IEquipmentSelectionModel&>(_exchange);
    // Must be set before ReOrganizeInventory, which takes the items and their order from this
    // model.
    _equipmentSelectionModel.Set(&model);
    IEquipmentBlacksmithPresenter& presenter = function == BlacksmithFunctionType::Fuse
                                                   ? static_cast<IEquipmentBlacksmithPresenter&>(_fusePresenter)
                                                   : static_cast<IEquipmentBlacksmithPresenter&>(_exchangePresenter);
    presenter.SetActive(_activeTabDisposer, *View().EquipmentContent);
    _activeTabProperty.Set(function);
    ReOrganizeInventory(true);
}

void EquipmentBlackSmithPanelPresenter::SetupItems() {
    BindFilterButtons(View().Filters, _gridFilter, Lifetime());
    // The streams carry no values: the layout reads the current filter and inventory itself, so it
    // matters only that something changed.
    std::vector<Observable<Unit>> changes{_gridFilter.Changes().AsUnit(), _equipment.Inventory().ObserveChanged()};
    for (const EquipmentType slot : EnumValues<EquipmentType>())
        changes.push_back(_equipment.SlotLevel(slot).Changes().AsUnit());
    // A fuse removes three items and adds one: the grid is laid out again once, a frame later. A closed panel lays
    // it out when it opens.
    Merge(changes)
        .DebounceFrames(1)
        .Subscribe([this] {
            // Passes false, so that the list stays where the player has scrolled it, unlike on a
            // change of tab.
            if (IsOpen())
                ReOrganizeInventory(false);
        })
        .AddTo(Lifetime());
}

void EquipmentBlackSmithPanelPresenter::ReOrganizeInventory(bool toTop) {
    IEquipmentSelectionModel* model = _equipmentSelectionModel.Value();
    // Null until the first ActivateTab.
    if (!model)
        return;
    // Must come before the new rows are built: they register with the same disposer, and clearing
    // it later would end them too.
    _gridDisposer.Clear();
    const EquipmentFilterType filter = _gridFilter.Value();
    std::vector<EquipmentItemPtr> shown;
    for (const auto& [id, item] : model->OrderedInventory()) {
        // Filter and equipment type are different enums compared by number, so each filter other
        // than All must keep the value of its type.
        const bool admitted =
            filter == EquipmentFilterType::All || static_cast<int>(filter) == static_cast<int>(item->Type());
        // The filter's verdict is passed in rather than applied here, which leaves the final word
        // on visibility to the active model.
        if (model->IsSelectableAndVisible(true, admitted, *item).IsVisible)
            shown.push_back(item);
    }
    std::vector<OptimizedVerticalScrollView::Item> rows;
    const TileRowLayout layout{{EquipmentInventorySlotView::SixPerRowWidth, TileHeight}, TileGap, PerRow};
    // With 14 items the rows begin at 0, 6 and 12, and the last one ends at 14 and holds two.
    // Without items there are no rows.
    for (std::size_t first = 0; first < shown.size(); first += PerRow) {
        const std::size_t end = std::min(shown.size(), first + PerRow);
        std::vector<EquipmentItemPtr> row(shown.begin() + static_cast<std::ptrdiff_t>(first),
                                          shown.begin() + static_cast<std::ptrdiff_t>(end));
        // Counted before the row moves into its filler: the arguments are evaluated in no set order.
        const int count = static_cast<int>(row.size());
        // The filler owns its row, because it may run after this method has returned. Adding the
        // column to the row's first index gives the place in the whole list: column 2 of the row
        // that begins at 6 is tile8.
        rows.push_back(std::make_shared<TileRowItem<EquipmentInventorySlotView>>(
            _gridDisposer, _tilePool, layout, count,
            [this, row = std::move(row), first](EquipmentInventorySlotView& tile, int column, IDisposer& lifetime) {
                // Named by place, so that a player's taps can be written down as "tap tile0".
                tile.GetNode().SetName(fmt::format("tile{}", first + static_cast<std::size_t>(column)));
                tile.SetIsVisible(true);
                _tilePresenters.Create(row[static_cast<std::size_t>(column)], tile, _gridFilter, _filterSelected,
                                       _equipmentSelectionModel, lifetime);
            }));
    }
    View().Scroll->SetItems(rows);
    if (toTop)
        View().Scroll->SetNormalizedPosition(1);
    View().ShowEmptyEquipmentContentInfo(shown.empty(), ScriptLocalization::get_more_equipment_by_opening_chests());
}

} // namespace brackwold
