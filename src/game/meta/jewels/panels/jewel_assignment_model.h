#pragma once

#include "base/inject/inject.h"
#include "base/reactive/subject.h"
#include "game/meta/jewels/i_jewels_model.h"

namespace brackwold {

/// Quick assign: the player picks a socket and a jewel, in either order, and the pair is set at once.
class IJewelAssignmentModel {
public:
    virtual ~IJewelAssignmentModel() = default;

    /// From a first pick until the pair is set or the picks are cleared.
    virtual const ReactiveProperty<bool>& AssignmentInProgress() const = 0;
    virtual const ReactiveProperty<bool>& QuickAssigmentEnabled() const = 0;
    virtual const ReactiveProperty<IJewelSlotModel*>& SelectedSlot() const = 0;
    /// Picking the picked socket again takes it back.
    virtual void SelectSlot(IJewelSlotModel& slot) = 0;
    virtual void SelectJewel(const std::shared_ptr<IJewelItemModel>& jewel) = 0;
    /// Clears the picks.
    virtual void SetEnabled(bool isEnabled) = 0;
    virtual bool IsEnabled() const = 0;
    virtual const ReactiveProperty<std::shared_ptr<IJewelItemModel>>& SelectedJewel() const = 0;
    /// Asks the jewels panel to turn to its other page.
    virtual Observable<Unit> SwitchDisplay() const = 0;
    virtual void ClearSelection() = 0;
};

class JewelAssignmentModel final : public IJewelAssignmentModel {
public:
    const ReactiveProperty<bool>& AssignmentInProgress() const override { return _inProgress; }
    const ReactiveProperty<bool>& QuickAssigmentEnabled() const override { return _isEnabled; }
    const ReactiveProperty<IJewelSlotModel*>& SelectedSlot() const override { return _selectedSlot; }
    void SelectSlot(IJewelSlotModel& slot) override;
    void SelectJewel(const std::shared_ptr<IJewelItemModel>& jewel) override;
    void SetEnabled(bool isEnabled) override;
    bool IsEnabled() const override { return _isEnabled.Value(); }
    const ReactiveProperty<std::shared_ptr<IJewelItemModel>>& SelectedJewel() const override { return _selectedJewel; }
    Observable<Unit> SwitchDisplay() const override { return _switchDisplay; }
    void ClearSelection() override;

private:
    void EquipIfPaired();

    IJewelsModel& _jewels = Inject();
    ReactiveProperty<IJewelSlotModel*> _selectedSlot{nullptr};
    ReactiveProperty<std::shared_ptr<IJewelItemModel>> _selectedJewel;
    ReactiveProperty<bool> _isEnabled{false};
    ReactiveProperty<bool> _inProgress{false};
    Subject<Unit> _switchDisplay;
};

} // namespace brackwold

namespace brackwold {

/// What the jewels panel asks of the jewels beyond the models.
class IJewelsPanelModel {
public:
    virtual ~IJewelsPanelModel() = default;

    virtual void SetQuickAssignEnabled(bool isEnabled) = 0;
    /// Drops a half-made quick assign.
    virtual void Reset() = 0;
};

class JewelsPanelModel final : public IJewelsPanelModel {
public:
    void SetQuickAssignEnabled(bool isEnabled) override { _assignment.SetEnabled(isEnabled); }
    void Reset() override { _assignment.ClearSelection(); }

private:
    IJewelAssignmentModel& _assignment = Inject();
};

} // namespace brackwold
