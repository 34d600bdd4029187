/*
 * Holds the checks common to the tabs, which throw before the selection is touched.
 */
#include "game/meta/equipment/blacksmith/equipment_selection_base.h"

#include <stdexcept>

#include <fmt/format.h>

namespace brackwold {

void EquipmentSelectionBase::RemoveItem(const EquipmentItemPtr& item) {
    if (!_selectedItems.Remove(item))
        throw std::logic_error("Item not selected");
}

// The limit is tested before the duplicate, so adding a chosen item to a full selection reports
// the limit.
void EquipmentSelectionBase::RequireRoomFor(const EquipmentItemPtr& item) const {
    if (_selectedItems.Count() >= _maxSelection)
        throw std::logic_error(fmt::format("Cannot add more than {0} items to {1}", _maxSelection, _work));
    if (_selectedItems.Contains(item))
        throw std::logic_error("Item already selected");
}

} // namespace brackwold
