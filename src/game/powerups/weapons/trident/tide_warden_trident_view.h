#pragma once

#include "base/tasks/task.h"
#include "game/powerups/views/weapon_view.h"

namespace brackwold {

class SortingGroup;
struct TideWardenSettings;

/// The thrown trident, drawn pointing up. It hits what it passes, and fades where it comes to rest.
class TideWardenTridentView final : public WeaponView {
public:
    COMPONENT(TideWardenTridentView, _collider, _look);

    /// Flies the way it points.
    Task<> AnimateTrident(float distance);

private:
    const TideWardenSettings& _settings = Inject();
    Node* _collider = nullptr;
    SortingGroup* _look = nullptr;
};

} // namespace brackwold
