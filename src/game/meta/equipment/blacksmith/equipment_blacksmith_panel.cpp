#include "game/meta/equipment/blacksmith/equipment_blacksmith_panel.h"

#include "base/reactive/combine.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/i_view_pool.h"
#include "engine/text/label.h"
#include "game/localisation/script_localization.h"
#include "game/meta/rewards/i_reward_targets_service.h"

namespace brackwold {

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
    view.ShowEmptyEquipmentContentInfo(true, ScriptLocalization::get_more_equipment_by_opening_chests());
    _menuBars.Create(*view.MenuBar, Lifetime());
    _resourceBars.Create(*view.HudResources, Lifetime());
    _fusePresenter.Setup(*view.FuseView, _filterSelected);
    _exchangePresenter.Setup(*view.ExchangeView, _filterSelected);
    view.TabMenu->OnTabClicked()
        .Subscribe([this](int index) { ActivateTab(index, static_cast<BlacksmithFunctionType>(index)); })
        .AddTo(Lifetime());
    ActivateTab(0, BlacksmithFunctionType::Fuse);
    SetupItems();
    ReOrganizeInventory();
}

void EquipmentBlackSmithPanelPresenter::OnBeforeOpen() {
    ClearSelections();
    ActivateTab(0, BlacksmithFunctionType::Fuse);
    ReOrganizeInventory();
    const HudResourcesView& bar = *View().HudResources;
    _rewardTargets.OverrideTarget(RewardTargetType::Coins, bar.Item(CurrencyType::Coins).Icon->GetNode());
}

void EquipmentBlackSmithPanelPresenter::OnBeforeClose() {
    _rewardTargets.CancelOverrides();
}

void EquipmentBlackSmithPanelPresenter::ClearSelections() {
    _fuse.RemoveAll();
    _exchange.RemoveAll();
    _filterSelected.Set(NotSelected);
}

void EquipmentBlackSmithPanelPresenter::ActivateTab(int index, BlacksmithFunctionType function) {
    _activeTabDisposer.Clear();
    _activeTab = function;
    ClearSelections();
    View().DisableTabsViews();
    View().TabMenu->SetActiveTab(index);
    IEquipmentSelectionModel& model = function == BlacksmithFunctionType::Fuse
                                          ? static_cast<IEquipmentSelectionModel&>(_fuse)
                                          : static_cast<IEquipmentSelectionModel&>(_exchange);
    _equipmentSelectionModel.Set(&model);
    IEquipmentBlacksmithPresenter& presenter = function == BlacksmithFunctionType::Fuse
                                                   ? static_cast<IEquipmentBlacksmithPresenter&>(_fusePresenter)
                                                   : static_cast<IEquipmentBlacksmithPresenter&>(_exchangePresenter);
    presenter.SetActive(_activeTabDisposer, *View().EquipmentContent);
    _activeTabProperty.Set(function);
    ReOrganizeInventory();
}

void EquipmentBlackSmithPanelPresenter::SetupItems() {
    for (const auto& [id, item] : _equipment.Inventory())
        SpawnTile(item);
    BindFilterButtons(View().Filters, _gridFilter, Lifetime());
    _equipment.Inventory()
        .ObserveAdd()
        .Subscribe([this](const auto& added) { SpawnTile(added.Value); })
        .AddTo(Lifetime());
    _equipment.Inventory()
        .ObserveAdd()
        .AsUnit()
        .DebounceFrames(1)
        .Subscribe([this] { ReOrganizeInventory(); })
        .AddTo(Lifetime());
    std::vector<Observable<Unit>> changes{_gridFilter.AsUnit(), _activeTabProperty.AsUnit(),
                                          _equipment.Inventory().ObserveChanged()};
    for (const EquipmentType slot : EnumValues<EquipmentType>())
        changes.push_back(_equipment.SlotLevel(slot).AsUnit());
    Merge(changes).DebounceFrames(2).Subscribe([this] { UpdateEmptyCollectionHintVisibility(); }).AddTo(Lifetime());
}

void EquipmentBlackSmithPanelPresenter::SpawnTile(const EquipmentItemPtr& item) {
    auto lifetime = std::make_shared<TransientDisposer>(Lifetime());
    EquipmentInventorySlotView& tile = _tilePool.Spawn(*lifetime, &View().EquipmentContent->GetNode());
    tile.SetLayoutElementWidth(EquipmentInventorySlotView::SixPerRowWidth);
    tile.SetIsVisible(true);
    _tilePresenters.Create(item, tile, _gridFilter, _filterSelected, _equipmentSelectionModel, *lifetime);
    const std::string id = item->InstanceId();
    _equipmentInventorySlotViews.Add(id, {&tile, lifetime});
    item->Disposer()->OnDisposal([this, id] {
        Tile* found = _equipmentInventorySlotViews.Find(id);
        if (!found)
            return;
        const std::shared_ptr<TransientDisposer> ended = found->Lifetime;
        _equipmentInventorySlotViews.Remove(id);
        ended->Clear();
    });
}

void EquipmentBlackSmithPanelPresenter::ReOrganizeInventory() {
    IEquipmentSelectionModel* model = _equipmentSelectionModel.Value();
    if (!model || _equipmentInventorySlotViews.Count() == 0)
        return;
    int position = 0;
    for (const auto& [id, item] : model->OrderedInventory()) {
        if (const Tile* tile = _equipmentInventorySlotViews.Find(id)) {
            // Named by place, so that a player's taps can be written down as "tap tile0".
            tile->View->GetNode().SetName(fmt::format("tile{}", position));
            tile->View->GetNode().SetSiblingIndex(position++);
        }
    }
    View().Scroll->SetNormalizedPosition(1);
}

void EquipmentBlackSmithPanelPresenter::UpdateEmptyCollectionHintVisibility() {
    bool anyShown = false;
    for (const auto& [id, tile] : _equipmentInventorySlotViews)
        anyShown = anyShown || tile.View->GetNode().IsActiveSelf();
    View().ShowEmptyEquipmentContentInfo(!anyShown, ScriptLocalization::get_more_equipment_by_opening_chests());
}

} // namespace brackwold
