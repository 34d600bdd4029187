/*
 * Keeps the blocks in order and points the sheet's hole at the last one. A change of the blocks
 * refreshes the view at once, a change of the open panels a frame later.
 */
#include "game/ui/blockers/raycast_mask_blocker_service.h"

#include "engine/canvas/cut_out.h"
#include "game/ui/panels/i_panel_management_service.h"

namespace brackwold {

void RaycastMaskBlockerView::LateUpdate() {
    if (_target)
        _cutOut->PlaceOver(*_target);
}

void RaycastMaskBlockerService::Initialize() {
    // The frame's delay keeps the sheet from flashing up between two panels.
    _panels.AnyPanelsOpen().Changes().DelayFrames(1).Subscribe([this] { RefreshView(); }).AddTo(_disposer);
}

void RaycastMaskBlockerService::Block(Widget& target, const std::string& blockId) {
    _targets.Add(blockId, target);
    RefreshView();
}

void RaycastMaskBlockerService::Remove(const std::string& blockId) {
    _targets.Remove(blockId);
    RefreshView();
}

void RaycastMaskBlockerService::RemoveAll() {
    _targets.Clear();
    RefreshView();
}

void RaycastMaskBlockerService::RefreshView() {
    // Removing the newest block moves the hole back to the one before it. With none left the mask
    // is not touched, as the sheet is hidden below.
    if (!_targets.empty())
        _view.SetMask(_targets.GetItem(_targets.Count() - 1).second);
    _isBlocked.Set(!_targets.empty());
    _isShown.Set(!_targets.empty() && !_panels.AnyPanelsOpen().Value());
    _view.SetActive(_isShown.Value());
}

} // namespace brackwold
