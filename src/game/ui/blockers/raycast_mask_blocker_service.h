/*
 * Declares a sheet with a hole and the service that decides when it shows and which widget it
 * uncovers. The service holds the blocks by id and hands the view its target; the view then keeps
 * the hole in place by itself.
 */
#pragma once

#include "base/collections/ordered_dictionary.h"
#include "engine/canvas/canvas.h"
#include "game/ui/blockers/i_raycast_mask_blocker_service.h"

namespace brackwold {

class CutOut;
class IPanelManagementService;

/// A dark sheet whose hole follows a widget.
class RaycastMaskBlockerView final : public Canvas {
public:
    void SetMask(Handle<Widget> target) { _target = target; }

private:
    void LateUpdate() override;

    CutOut* _cutOut = nullptr;
    // A handle, since the widget may go while its block is still held.
    Handle<Widget> _target;

    COMPONENT(RaycastMaskBlockerView, _cutOut);
};

class RaycastMaskBlockerService final : public IRaycastMaskBlockerService, public IInitializable {
public:
    void Initialize() override;
    void Block(Widget& target, const std::string& blockId) override;
    void Remove(const std::string& blockId) override;
    void RemoveAll() override;
    const ReactiveProperty<bool>& IsBlocked() const override { return _isBlocked; }
    const ReactiveProperty<bool>& IsShown() const override { return _isShown; }

private:
    void RefreshView();

    IDisposer& _disposer = Inject();
    IPanelManagementService& _panels = Inject();
    RaycastMaskBlockerView& _view = Inject();
    // The order matters: the last entry has the hole.
    OrderedDictionary<std::string, Handle<Widget>> _targets;
    ReactiveProperty<bool> _isBlocked;
    // False while a panel is open, even if _isBlocked is true.
    ReactiveProperty<bool> _isShown;
};

} // namespace brackwold
