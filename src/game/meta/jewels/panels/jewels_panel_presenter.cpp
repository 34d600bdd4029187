#include "game/meta/jewels/panels/jewels_panel_presenter.h"

#include "base/reactive/combine.h"
#include "engine/canvas/widget.h"
#include "game/localisation/script_localization.h"
#include "game/meta/equipment/i_equipment_model.h"
#include "game/meta/jewels/jewels_config.h"
#include "game/meta/jewels/panels/jewel_assignment_model.h"
#include "game/meta/progress/feature_unlock_config.h"

#include <algorithm>

namespace brackwold {

class StatsPanelView;

namespace {

constexpr int TilesPerRow = 5;
constexpr float TileWidth = 170;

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
            const EquipmentRarity rarity = _config.SlotRarities.at(index);
            _slots.Create(*group->Slots()[index], _jewels.GetSlotModel(rarity, group->EquipmentType()), Lifetime(),
                          true);
        }
        _equipment.EquippedItem(group->EquipmentType())
            .Subscribe([this, group](const std::string& worn) {
                if (const auto* item = _equipment.Inventory().Find(worn))
                    group->SetRarity((*item)->Rarity());
                else
                    group->SetNotUsed();
            })
            .AddTo(Lifetime());
    }
    SetupItems();
    SwitchDisplayed();
    view.StatsButton->OnButtonClicked().Subscribe([this] { Panels().Open<StatsPanelView>(); }).AddTo(Lifetime());
    view.OrderByButton->OnButtonClicked().Subscribe([this] { SwitchDisplayed(); }).AddTo(Lifetime());
    view.QuickAssignToggle->OnValueChanged()
        .Subscribe([this](bool isOn) { _panelModel.SetQuickAssignEnabled(isOn); })
        .AddTo(Lifetime());
    _assignment.QuickAssigmentEnabled()
        .Subscribe([&view](bool isOn) {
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
    std::ranges::stable_sort(ordered, [](const auto& a, const auto& b) {
        return std::pair(static_cast<int>(a->JewelType()), -a->Level().Value()) <
               std::pair(static_cast<int>(b->JewelType()), -b->Level().Value());
    });
    return ordered;
}

void JewelsPanelPresenter::SetupItems() {
    for (const auto& jewel : OrderedInventory())
        SpawnTile(jewel);
    _jewels.Inventory().ObserveAdd().Subscribe([this](const auto& added) { SpawnTile(added.Value); }).AddTo(Lifetime());
    _jewels.Inventory()
        .ObserveRemove()
        .Subscribe([this](const auto& removed) { DropTile(removed.Key); })
        .AddTo(Lifetime());
    std::vector<Observable<Unit>> slots;
    for (const auto& [id, slot] : _jewels.JewelsSlots())
        slots.push_back(slot->EquippedJewelInstanceId().AsUnit());
    Merge(_jewels.Inventory().ObserveCountChanged().AsUnit(), Merge(slots))
        .DebounceFrames(1)
        .Subscribe([this] { ReOrganizeInventory(); })
        .AddTo(Lifetime());
    ReOrganizeInventory();
}

void JewelsPanelPresenter::SpawnTile(const std::shared_ptr<IJewelItemModel>& jewel) {
    auto lifetime = std::make_shared<TransientDisposer>(Lifetime());
    JewelTileView& tile = _itemViewPool.Spawn(*lifetime, View().Content);
    tile.SetWidth(TileWidth);
    tile.SetFocus(false);
    _tiles.Create(jewel, tile, *lifetime);
    _equipmentInventorySlotViews.SetValue(jewel->InstanceId(), &tile);
    _tileLifetimes.SetValue(jewel->InstanceId(), std::move(lifetime));
}

void JewelsPanelPresenter::DropTile(const std::string& id) {
    const auto* found = _tileLifetimes.Find(id);
    if (!found)
        return;
    // Kept until the tile's lifetime has ended, as the tile's own bindings are among what it ends.
    const std::shared_ptr<TransientDisposer> lifetime = *found;
    _tileLifetimes.Remove(id);
    _equipmentInventorySlotViews.Remove(id);
    lifetime->Clear();
}

void JewelsPanelPresenter::ReOrganizeInventory() {
    _divisorDisposer.Clear();
    std::optional<JewelType> current;
    int count = 0;
    int position = 0;
    for (const auto& jewel : OrderedInventory()) {
        if (jewel->IsEquipped().Value())
            continue;
        if (current != jewel->JewelType()) {
            const int start = SpawnEmpty(count, position);
            JewelTypeHeaderView& header = _headerViewPool.Spawn(_divisorDisposer, View().Content);
            header.SetName(jewel->Data().Name());
            header.GetNode().SetSiblingIndex(start);
            current = jewel->JewelType();
            count = 0;
            position = start + 1;
        }
        if (JewelTileView* const* tile = _equipmentInventorySlotViews.Find(jewel->InstanceId()))
            (*tile)->GetNode().SetSiblingIndex(position);
        ++count;
        ++position;
    }
    SpawnEmpty(count, position);
}

int JewelsPanelPresenter::SpawnEmpty(int count, int position) {
    if (count % TilesPerRow == 0)
        return position;
    for (int filler = count % TilesPerRow; filler < TilesPerRow; ++filler) {
        JewelTileView& empty = _itemViewPool.Spawn(_divisorDisposer, View().Content);
        empty.SetWidth(TileWidth);
        empty.GetNode().SetName("emptyTile");
        empty.SetInUse(false);
        empty.SetFocus(false);
        empty.SetSelectable(true);
        empty.GetNode().SetSiblingIndex(position++);
    }
    return position;
}

void JewelsPanelPresenter::OnBeforeOpen() {
    MonitorElementsVisibility(OpenDisposer(), _equipmentInventorySlotViews, _jewels, *View().ScrollRect,
                              [this] { return _inventoryActive; });
}

Task<> JewelsPanelPresenter::CloseAsync() {
    _panelModel.Reset();
    co_await PanelPresenter::CloseAsync();
}

} // namespace brackwold
