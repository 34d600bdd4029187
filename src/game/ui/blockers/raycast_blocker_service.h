#pragma once

#include "engine/canvas/canvas.h"
#include "game/ui/blockers/i_raycast_blocker_service.h"

#include <vector>

namespace brackwold {

/// A clear sheet over everything.
class RaycastBlockerView final : public Canvas {
public:
    Node* LoadingCircle = nullptr;

    COMPONENT(RaycastBlockerView, LoadingCircle);
};

/// Shows the sheet while any block is held, and its spinner while any of them asks for one.
class RaycastBlockerService final : public IRaycastBlockerService {
public:
    int Block(bool showLoadingCircle) override;
    void Remove(int blockerId) override;
    void ClearAll() override;
    bool IsBlocking() const override { return !_blockerIds.empty(); }

private:
    void RefreshView();

    /// Blocks are still let go while the root scope ends, by which time the view may be gone.
    Handle<RaycastBlockerView> _view = &static_cast<RaycastBlockerView&>(Inject());
    std::vector<int> _blockerIds;
    std::vector<int> _blockerWithLoadingCircleIds;
    int _nextBlockerId = 0;
};

} // namespace brackwold
