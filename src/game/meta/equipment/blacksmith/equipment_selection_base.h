#pragma once

#include "game/meta/equipment/blacksmith/i_equipment_selection_model.h"

#include <string>

namespace brackwold {

/// The choice of a tab of the blacksmith: up to its number of items, each chosen once. The tab adds its own rules.
class EquipmentSelectionBase : public IEquipmentSelectionModel {
public:
    const ReactiveCollection<EquipmentItemPtr>& SelectedItems() const final { return _selectedItems; }
    void RemoveItem(const EquipmentItemPtr& item) final;
    void RemoveAll() final { _selectedItems.Clear(); }
    int MaxSelection() const final { return _maxSelection; }

protected:
    /// The work names what the tab does with the items, as "fuse", for the errors.
    EquipmentSelectionBase(int maxSelection, std::string work) : _maxSelection(maxSelection), _work(std::move(work)) {}

    /// Throws when the choice is full or already holds the item.
    void RequireRoomFor(const EquipmentItemPtr& item) const;

    ReactiveCollection<EquipmentItemPtr> _selectedItems;

private:
    int _maxSelection;
    std::string _work;
};

} // namespace brackwold
