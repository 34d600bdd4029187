/*
 * Tracks the held blocks by id in two lists, all of them and those with a loading circle, and
 * brings the sheet up to date after each change.
 */
#include "game/ui/blockers/raycast_blocker_service.h"

namespace brackwold {

int RaycastBlockerService::Block(bool showLoadingCircle) {
    // ClearAll does not reset the counter, so a late Remove with an old id cannot lift a newer
    // block.
    const int id = _nextBlockerId++;
    _blockerIds.push_back(id);
    if (showLoadingCircle)
        _blockerWithLoadingCircleIds.push_back(id);
    RefreshView();
    return id;
}

void RaycastBlockerService::Remove(int blockerId) {
    std::erase(_blockerIds, blockerId);
    std::erase(_blockerWithLoadingCircleIds, blockerId);
    RefreshView();
}

void RaycastBlockerService::ClearAll() {
    _blockerIds.clear();
    _blockerWithLoadingCircleIds.clear();
    RefreshView();
}

void RaycastBlockerService::RefreshView() {
    if (!_view)
        return;
    _view->SetActive(IsBlocking());
    _view->LoadingCircle->SetActive(!_blockerWithLoadingCircleIds.empty());
}

} // namespace brackwold
