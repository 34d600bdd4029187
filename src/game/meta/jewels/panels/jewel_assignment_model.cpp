/*
 * Holds at most one picked slot and one picked jewel. Each pick ends in EquipIfPaired, which
 * equips once both are there and then clears them, so a finished pair does not linger.
 */
#include "game/meta/jewels/panels/jewel_assignment_model.h"

namespace brackwold {

void JewelAssignmentModel::SelectSlot(IJewelSlotModel& slot) {
    if (_selectedSlot.Value() == &slot) {
        if (_selectedJewel.Value())
            _selectedSlot.Set(nullptr);
        else
            ClearSelection();
    } else {
        _selectedSlot.Set(&slot);
        _inProgress.Set(true);
        _switchDisplay.OnNext();
    }
    EquipIfPaired();
}

void JewelAssignmentModel::SelectJewel(const std::shared_ptr<IJewelItemModel>& jewel) {
    if (_selectedJewel.Value() == jewel) {
        if (_selectedSlot.Value())
            _selectedJewel.Set(nullptr);
        else
            ClearSelection();
    } else {
        _selectedJewel.Set(jewel);
        _inProgress.Set(true);
        _switchDisplay.OnNext();
    }
    EquipIfPaired();
}

void JewelAssignmentModel::EquipIfPaired() {
    if (!_selectedSlot.Value() || !_selectedJewel.Value())
        return;
    // Equips before clearing, as the picks supply the arguments.
    _jewels.EquipJewel(_selectedSlot.Value()->SlotId(), *_selectedJewel.Value());
    ClearSelection();
}

void JewelAssignmentModel::SetEnabled(bool isEnabled) {
    _isEnabled.Set(isEnabled);
    // Runs when switching on as well as off, so either change starts without picks.
    ClearSelection();
}

void JewelAssignmentModel::ClearSelection() {
    _selectedSlot.Set(nullptr);
    _selectedJewel.Set(nullptr);
    _inProgress.Set(false);
}

} // namespace brackwold
