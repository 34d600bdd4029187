#pragma once

#include "game/powerups/weapons/shared/pooled_projectile_view.h"

namespace brackwold {

class IGameCamera;
class SortingGroup;

/// A front of water or air that swells to the shot's radius as it rolls, and fades at the end of its life. The
/// template is drawn at a radius of 1, with its look in the group `look`.
class WaveProjectileView final : public PooledProjectileView {
public:
    COMPONENT(WaveProjectileView, _look, _startScale, _rebounds);

    void Initialize(const ShootDto& dto) override;

private:
    void FixedUpdate() override;
    void ShowAge();

    IGameCamera& _gameCameraView = Inject();
    SortingGroup* _look = nullptr;
    /// A share of its full size.
    float _startScale = 1;
    /// Off the edges of the screen.
    bool _rebounds = false;
};

} // namespace brackwold
