#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "game/meta/equipment/blacksmith/i_equipment_selection_model.h"
#include "game/meta/equipment/panels/equipment_filter_type.h"
#include "game/meta/equipment/panels/equipment_views.h"
#include "game/ui/panels/panel_trigger.h"

namespace brackwold {

struct EquipmentConfig;
struct SpritesConfig;

/// Opens the item dialog on an item, owned or previewed.
using EquipmentItemDialogTrigger = IPanelTrigger<EquipmentItemPtr>;

/// A tile of the equipment panel's inventory: hidden while its item is worn, as its slot shows it then.
class EquipmentSlotPresenter {
public:
    EquipmentSlotPresenter(EquipmentItemPtr item, EquipmentInventorySlotView& tile, IDisposer& lifetime);

private:
    const SpritesConfig& _sprites = Inject();
    EquipmentItemDialogTrigger& _dialog = Inject();
};

/// One worn slot of the equipment panel, following the id that its slot holds.
class EquipmentEquippedSlotPresenter {
public:
    EquipmentEquippedSlotPresenter(EquipmentSlotView& view, const ReactiveProperty<std::string>& equippedId,
                                   IDisposer& lifetime);

private:
    void OnEquippedItemChange(const std::string& id);

    EquipmentSlotView& _view;
    IEquipmentModel& _equipment = Inject();
    const SpritesConfig& _sprites = Inject();
    EquipmentItemDialogTrigger& _dialog = Inject();
    TransientDisposer _item;
};

/// A tile of the blacksmith's grid, which the active tab decides to show, dim or choose.
class EquipmentSlotFusePresenter {
public:
    EquipmentSlotFusePresenter(EquipmentItemPtr item, EquipmentInventorySlotView& tile,
                               const ReactiveProperty<EquipmentFilterType>& filter,
                               const ReactiveProperty<EquipmentSelectionKey>& selectedKey,
                               const ReactiveProperty<IEquipmentSelectionModel*>& selection, IDisposer& lifetime);

private:
    void Bind(IEquipmentSelectionModel& selection);
    /// What the tab's model says of this tile, as the grid's filter and the selected key stand.
    EquipmentSelectability Ask(const IEquipmentSelectionModel& selection) const;
    void OnSlotClicked();

    EquipmentItemPtr _item;
    EquipmentInventorySlotView& _tile;
    const ReactiveProperty<EquipmentFilterType>& _filter;
    const ReactiveProperty<EquipmentSelectionKey>& _selectedKey;
    const ReactiveProperty<IEquipmentSelectionModel*>& _selection;
    IEquipmentModel& _equipment = Inject();
    const SpritesConfig& _sprites = Inject();
    TransientDisposer _bound;
};

using IEquipmentSlotPresenterFactory =
    IFactory<EquipmentSlotPresenter&, EquipmentItemPtr, EquipmentInventorySlotView&, IDisposer&>;
using IEquipmentEquippedSlotPresenterFactory =
    IFactory<EquipmentEquippedSlotPresenter&, EquipmentSlotView&, const ReactiveProperty<std::string>&, IDisposer&>;
using IEquipmentSlotFusePresenterFactory =
    IFactory<EquipmentSlotFusePresenter&, EquipmentItemPtr, EquipmentInventorySlotView&,
             const ReactiveProperty<EquipmentFilterType>&, const ReactiveProperty<EquipmentSelectionKey>&,
             const ReactiveProperty<IEquipmentSelectionModel*>&, IDisposer&>;

} // namespace brackwold
