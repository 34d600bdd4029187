/*
 * Keeps equipment tiles and worn slots in step with the item models behind them and turns taps
 * into dialogs or selection changes. Every subscription ends with the lifetime passed in, or
 * earlier through a nested disposer that is cleared when the item or tab behind a view changes.
 * The worn slot follows an id and looks its item up in the inventory, while the other two
 * presenters are given their item. In the blacksmith's grid a tap only edits the tab's selection
 * model, and the tile's look comes back through subscriptions to that model.
 */
#include "game/meta/equipment/panels/equipment_slot_presenters.h"

#include "base/reactive/combine.h"
#include "game/ui/format/number_formatter.h"

namespace brackwold {

EquipmentSlotPresenter::EquipmentSlotPresenter(EquipmentItemPtr item, EquipmentInventorySlotView& tile,
                                               IDisposer& lifetime) {
    // Another panel may have left this tile dimmed, focused or marked, so those states are reset
    // first. Visibility is not among them: the IsEquipped subscription below sets it.
    tile.SetRarity(_sprites, item->Rarity());
    tile.SetIcon(item->Data().Icon);
    tile.SetInUse(true);
    tile.SetHasFocus(false);
    tile.SetLevelVisible(true);
    tile.SetIsSelectable(true);
    tile.SetIsEquipped(false);
    tile.SetTutorialVisible(false);
    // The handlers hold the tile by reference, so it must stay valid until the lifetime ends.
    item->Level().Subscribe([&tile](int level) { tile.SetLevelText(Formatter::Amount(level)); }).AddTo(lifetime);
    item->NotificationVisible()
        .Subscribe([&tile](bool visible) { tile.SetNotificationVisible(visible); })
        .AddTo(lifetime);
    item->IsEquipped().Subscribe([&tile](bool isEquipped) { tile.SetIsVisible(!isEquipped); }).AddTo(lifetime);
    tile.SlotButton()
        .OnButtonClicked()
        .Subscribe([this, item] {
            item->DismissNotification();
            _dialog.Open(item);
        })
        .AddTo(lifetime);
}

EquipmentEquippedSlotPresenter::EquipmentEquippedSlotPresenter(EquipmentSlotView& view,
                                                               const ReactiveProperty<std::string>& equippedId,
                                                               IDisposer& lifetime)
    : _view(view), _item(lifetime) {
    // The nested disposer _item belongs to the same lifetime, so the current item's subscriptions
    // end with it too.
    equippedId.Subscribe([this](const std::string& id) { OnEquippedItemChange(id); }).AddTo(lifetime);
}

void EquipmentEquippedSlotPresenter::OnEquippedItemChange(const std::string& id) {
    // Without this the previous item's level and badge would keep writing to the slot, and one tap
    // would open a dialog for each item worn so far.
    _item.Clear();
    // An id that the inventory does not hold is treated like an empty one: the slot shows as free.
    const auto* found = id.empty() ? nullptr : _equipment.Inventory().Find(id);
    if (!found) {
        // This also hides the icon and the level, so the former item's sprite and text can stay as
        // they are.
        _view.SetInUse(_sprites, false);
        _view.SetNotificationVisible(false);
        return;
    }
    const EquipmentItemPtr item = *found;
    _view.SetIcon(item->Data().Icon);
    _view.SetRarity(_sprites, item->Rarity());
    _view.SetInUse(_sprites, true);
    item->Level().Subscribe([this](int level) { _view.SetLevelText(Formatter::Amount(level)); }).AddTo(_item);
    item->NotificationVisible().Subscribe([this](bool visible) { _view.SetNotificationVisible(visible); }).AddTo(_item);
    _view.Button()
        .OnButtonClicked()
        .Subscribe([this, item] {
            item->DismissNotification();
            _dialog.Open(item);
        })
        .AddTo(_item);
}

EquipmentSlotFusePresenter::EquipmentSlotFusePresenter(EquipmentItemPtr item, EquipmentInventorySlotView& tile,
                                                       const ReactiveProperty<EquipmentFilterType>& filter,
                                                       const ReactiveProperty<EquipmentSelectionKey>& selectedKey,
                                                       const ReactiveProperty<IEquipmentSelectionModel*>& selection,
                                                       IDisposer& lifetime)
    : _item(std::move(item)),
      _tile(tile),
      _filter(filter),
      _selectedKey(selectedKey),
      _selection(selection),
      _bound(lifetime) {
    // Selectability and visibility are left to Bind, since they depend on the active tab's model.
    _tile.SetRarity(_sprites, _item->Rarity());
    _tile.SetIcon(_item->Data().Icon);
    _tile.SetInUse(true);
    _tile.SetHasFocus(false);
    _tile.SetLevelVisible(true);
    _tile.SetIsEquipped(false);
    _tile.SetTutorialVisible(false);
    _item->Level().Subscribe([this](int level) { _tile.SetLevelText(Formatter::Amount(level)); }).AddTo(lifetime);
    _item->NotificationVisible()
        .Subscribe([this](bool visible) { _tile.SetNotificationVisible(visible); })
        .AddTo(lifetime);
    _tile.SlotButton().OnButtonClicked().Subscribe([this] { OnSlotClicked(); }).AddTo(lifetime);
    _selection
        .Subscribe([this](IEquipmentSelectionModel* model) {
            if (model)
                Bind(*model);
        })
        .AddTo(lifetime);
}

void EquipmentSlotFusePresenter::Bind(IEquipmentSelectionModel& selection) {
    // Drops the former tab's subscriptions, so that only one model drives the tile.
    _bound.Clear();
    // The debounce folds a burst of selection changes into one update, and StartWith sets the
    // focus at once on binding. The count itself is ignored, as the handler asks whether this item
    // is among the selected.
    selection.SelectedItems()
        .ObserveCountChanged(true)
        .DebounceFrames(1)
        .StartWith(0)
        .Subscribe([this, &selection](int) { _tile.SetHasFocus(selection.SelectedItems().Contains(_item)); })
        .AddTo(_bound);
    // Besides the selection, these are the changes after which the model is asked again. They
    // share one debounce, so a new key and a new filter in the same frame cost a single question.
    std::vector<Observable<Unit>> changes{_selectedKey.AsUnit(), _equipment.Inventory().ObserveChanged().StartWith(),
                                          _filter.AsUnit()};
    for (const EquipmentType slot : EnumValues<EquipmentType>())
        changes.push_back(_equipment.SlotLevel(slot).Changes().AsUnit());
    // The selected key follows the selection a frame late: the selection itself counts at once, so that a tap in
    // between finds the tile as the model would answer it.
    Merge(Merge(changes).DebounceFrames(1).StartWith(), selection.SelectedItems().ObserveCountChanged().AsUnit())
        .Subscribe([this, &selection] {
            const EquipmentSelectability answer = Ask(selection);
            _tile.SetIsSelectable(answer.IsSelectable);
            _tile.SetIsVisible(answer.IsVisible);
        })
        .AddTo(_bound);
}

EquipmentSelectability EquipmentSlotFusePresenter::Ask(const IEquipmentSelectionModel& selection) const {
    const EquipmentSelectionKey key = _selectedKey.Value();
    // An id of -1 means that no key is set, so every item matches. Otherwise both parts must
    // agree: a key of id 12 at Epic matches item 12 at Epic, but not item 12 at Legendary.
    const bool matches =
        key.EquipmentId == -1 || (key.EquipmentId == _item->EquipmentId() && key.Rarity == _item->Rarity());
    const EquipmentFilterType filter = _filter.Value();
    // The two enums are compared by number, so each filter for a type must keep the value of its
    // EquipmentType.
    const bool admitted =
        filter == EquipmentFilterType::All || static_cast<int>(filter) == static_cast<int>(_item->Type());
    return selection.IsSelectableAndVisible(matches, admitted, *_item);
}

void EquipmentSlotFusePresenter::OnSlotClicked() {
    IEquipmentSelectionModel* selection = _selection.Value();
    if (!selection)
        return;
    // Removal is checked first, so a chosen item can be taken out even when the selection is full.
    // A maximum of -1 sets no limit. With a maximum of 3 and 2 chosen, a selectable item is added;
    // with 3 chosen, a tap on another does nothing.
    const auto& chosen = selection->SelectedItems();
    if (chosen.Contains(_item))
        selection->RemoveItem(_item);
    else if ((selection->MaxSelection() == -1 || chosen.Count() < selection->MaxSelection()) &&
             Ask(*selection).IsSelectable)
        selection->AddItem(_item);
}

} // namespace brackwold
