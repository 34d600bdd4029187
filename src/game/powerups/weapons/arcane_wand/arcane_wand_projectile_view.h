#pragma once

#include "base/tween/ease.h"
#include "game/powerups/weapons/shared/swept_projectile_view.h"

namespace brackwold {

class IGameCamera;

/// A bolt that gathers speed from a standstill. The evolved one also bounces off the edges of the screen.
class ArcaneWandProjectileView final : public SweptProjectileView {
    COMPONENT(ArcaneWandProjectileView, _accelerationTime, _accelerationEase, _bounces);

    void Fly() override;

    IGameCamera& _gameCameraView = Inject();
    /// Seconds to full speed.
    float _accelerationTime = 0.3f;
    Ease _accelerationEase = Ease::OutSine;
    bool _bounces = false;
};

} // namespace brackwold
