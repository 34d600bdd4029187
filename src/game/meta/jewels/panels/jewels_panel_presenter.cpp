/*
 * Runs the panel that switches between the sockets of worn equipment and an inventory list of the
 * jewels outside them. InitializeView binds the sockets and buttons once; the list is built anew
 * by ReOrganizeInventory, on opening and after changes while the panel is open. That method sorts
 * the jewels, groups them under headings and has SpawnRow wrap each group of five into a list item
 * that fills its tiles when shown. The items of one layout hang on a shared disposer, which is
 * cleared before the next layout and on closing.
 */
#include "game/meta/jewels/panels/jewels_panel_presenter.h"

#include "base/reactive/combine.h"
#include "engine/canvas/widget.h"
#include "game/localisation/script_localization.h"
#include "game/meta/equipment/i_equipment_model.h"
#include "game/meta/jewels/jewels_config.h"
#include "game/meta/jewels/panels/jewel_assignment_model.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/ui/lists/tile_row_item.h"

#include <algorithm>

namespace brackwold {

class StatsPanelView;

namespace {

constexpr int TilesPerRow = 5;
constexpr float TileWidth = 170;
constexpr float TileGap = 14;

} // namespace

void JewelsPanelPresenter::Initialize() {
    _tabs.Register({.Id = LoadOutMenuBarTabId::Jewel,
                    .Panel = TypeIdOf<JewelsPanelView>,
                    .UnlockChapter = _unlocks.JewelsUnlockChapter,
                    .IsUnlocked = _jewels.IsUnlocked()});
}

void JewelsPanelPresenter::InitializeView() {
    JewelsPanelView& view = View();
    view.Content->DestroyChildren();
    _menuBars.Create(*view.MenuBar, Lifetime());
    _resourceBars.Create(*view.HudResources, Lifetime());
    for (EquipmentJewelsView* group : view.EquipmentJewelsViews) {
        for (std::size_t index = 0; index < group->Slots().size(); ++index) {
            // The slot's position in its group picks its rarity, so a group may not have more
            // slots than SlotRarities has entries; at() throws if it does.
            const EquipmentRarity rarity = _config.SlotRarities.at(index);
            _slots.Create(*group->Slots()[index], _jewels.GetSlotModel(rarity, group->EquipmentType()), Lifetime(),
                          true);
        }
        _equipment.EquippedItem(group->EquipmentType())
            .Subscribe([this, group](const std::string& worn) {
                // An id that is not in the equipment inventory, as when nothing is worn, marks the
                // group as unused.
                if (const auto* item = _equipment.Inventory().Find(worn))
                    group->SetRarity((*item)->Rarity());
                else
                    group->SetNotUsed();
            })
            .AddTo(Lifetime());
    }
    SetupItems();
    // The flag starts as true and this call flips it, so the panel first shows the sockets and the
    // button offers the inventory.
    SwitchDisplayed();
    view.StatsButton->OnButtonClicked().Subscribe([this] { Panels().Open<StatsPanelView>(); }).AddTo(Lifetime());
    view.OrderByButton->OnButtonClicked().Subscribe([this] { SwitchDisplayed(); }).AddTo(Lifetime());
    view.QuickAssignToggle->OnValueChanged()
        .Subscribe([this](bool isOn) { _panelModel.SetQuickAssignEnabled(isOn); })
        .AddTo(Lifetime());
    _assignment.QuickAssigmentEnabled()
        .Subscribe([&view](bool isOn) {
            // Only switching on is mirrored to the toggle, and without notifying, so that this
            // does not call SetQuickAssignEnabled again.
            if (isOn && !view.QuickAssignToggle->IsOn())
                view.QuickAssignToggle->SetIsOnWithoutNotify(true);
        })
        .AddTo(Lifetime());
    _assignment.SwitchDisplay().Subscribe([this] { SwitchDisplayed(); }).AddTo(Lifetime());
}

void JewelsPanelPresenter::SwitchDisplayed() {
    _inventoryActive = !_inventoryActive;
    View().SetInventoryActive(_inventoryActive);
    View().OrderByButton->SetText(_inventoryActive ? ScriptLocalization::show_equipped()
                                                   : ScriptLocalization::show_inventory());
}

std::vector<std::shared_ptr<IJewelItemModel>> JewelsPanelPresenter::OrderedInventory() const {
    std::vector<std::shared_ptr<IJewelItemModel>> ordered;
    for (const auto& [id, jewel] : _jewels.Inventory())
        ordered.push_back(jewel);
    // The level is negated to put higher levels first within a kind: -5 sorts before -2. Sorting
    // by kind first is what ReOrganizeInventory depends on, since it starts a heading whenever the
    // kind changes and would repeat headings in a mixed list.
    std::ranges::stable_sort(ordered, [](const auto& a, const auto& b) {
        return std::pair(static_cast<int>(a->JewelType()), -a->Level().Value()) <
               std::pair(static_cast<int>(b->JewelType()), -b->Level().Value());
    });
    return ordered;
}

void JewelsPanelPresenter::SetupItems() {
    // The slots are collected once, when the view is initialized. Setting a jewel may touch
    // several sources at once; the debounce turns that into one layout.
    std::vector<Observable<Unit>> slots;
    for (const auto& [id, slot] : _jewels.JewelsSlots())
        slots.push_back(slot->EquippedJewelInstanceId().AsUnit());
    Merge(_jewels.Inventory().ObserveCountChanged().AsUnit(), Merge(slots))
        .DebounceFrames(1)
        .Subscribe([this] {
            // Changes made while the panel is closed are skipped, as OnBeforeOpen lays the list
            // out anyway.
            if (IsOpen())
                ReOrganizeInventory();
        })
        .AddTo(Lifetime());
}

void JewelsPanelPresenter::ReOrganizeInventory() {
    _divisorDisposer.Clear();
    // Measured on the first layout and kept for later ones; 0 stands for not measured yet.
    if (_headerHeight == 0)
        _headerHeight = MeasureRow(_headerViewPool);
    // Worn jewels show in their sockets, not here. Each kind has a heading, and its last row is completed.
    std::vector<OptimizedVerticalScrollView::Item> rows;
    std::vector<std::shared_ptr<IJewelItemModel>> row;
    std::optional<JewelType> current;
    // Hands the collected jewels over and leaves the row empty for the next ones. An empty row is
    // ignored, so a kind with exactly five jewels does not add a blank row.
    const auto endRow = [&] {
        if (!row.empty())
            rows.push_back(SpawnRow(std::exchange(row, {})));
    };
    for (const auto& jewel : OrderedInventory()) {
        if (jewel->IsEquipped().Value())
            continue;
        // No kind is current at first, so the first jewel shown gets a heading too. The previous
        // kind's partial row has to be closed before the heading is added, or its jewels would
        // land under the wrong one. Seven jewels of a kind give a heading, a row of five and a row
        // of two.
        if (current != jewel->JewelType()) {
            endRow();
            rows.push_back(std::make_shared<OptimizedScrollItemDefinition<JewelTypeHeaderView>>(
                _divisorDisposer, _headerViewPool,
                [name = jewel->Data().Name()](JewelTypeHeaderView& header, IDisposer&) { header.SetName(name); },
                _headerHeight));
            current = jewel->JewelType();
        }
        row.push_back(jewel);
        if (std::ssize(row) == TilesPerRow)
            endRow();
    }
    // The last row is still open unless it was filled exactly.
    endRow();
    View().EmptyInventoryHint->SetActive(rows.empty());
    View().ScrollRect->SetItems(rows);
}

OptimizedVerticalScrollView::Item JewelsPanelPresenter::SpawnRow(std::vector<std::shared_ptr<IJewelItemModel>> row) {
    const TileRowLayout layout{{TileWidth, TileWidth}, TileGap, TilesPerRow};
    return std::make_shared<TileRowItem<JewelTileView>>(
        _divisorDisposer, _itemViewPool, layout, TilesPerRow,
        [this, row = std::move(row)](JewelTileView& tile, int column, IDisposer& whileVisible) {
            tile.SetFocus(false);
            // The row asks for all five columns even when it has fewer jewels; with two, columns 2
            // to 4 become empty tiles. The name and state are set here because a pooled tile may
            // have shown a jewel before.
            if (column >= std::ssize(row)) {
                tile.GetNode().SetName("emptyTile");
                tile.SetInUse(false);
                tile.SetSelectable(true);
                return;
            }
            const std::shared_ptr<IJewelItemModel>& jewel = row[static_cast<std::size_t>(column)];
            _tiles.Create(jewel, tile, whileVisible);
            // The tiles in sight, for the check of which new jewels have been seen.
            const std::string id = jewel->InstanceId();
            _equipmentInventorySlotViews.SetValue(id, &tile);
            whileVisible.OnDisposal([this, id] { _equipmentInventorySlotViews.Remove(id); });
        });
}

void JewelsPanelPresenter::OnBeforeOpen() {
    ReOrganizeInventory();
    // The condition is a function because the player can switch sides while the panel is open, so
    // the flag has to be read at the time of the check.
    MonitorElementsVisibility(OpenDisposer(), _equipmentInventorySlotViews, _jewels, *View().ScrollRect,
                              [this] { return _inventoryActive; });
}

Task<> JewelsPanelPresenter::CloseAsync() {
    _panelModel.Reset();
    co_await PanelPresenter::CloseAsync();
}

void JewelsPanelPresenter::OnBeforeClose() {
    View().ScrollRect->Clear();
    _divisorDisposer.Clear();
}

} // namespace brackwold
