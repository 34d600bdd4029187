#pragma once

#include "base/tween/ease.h"
#include "game/powerups/weapons/shared/swept_projectile_view.h"

namespace brackwold {

/// A shuriken, which gathers speed from a standstill.
class ShurikenProjectileView final : public SweptProjectileView {
public:
    COMPONENT(ShurikenProjectileView, _accelerationTime, _accelerationEase);

    /// The callback, if any, hears where each victim stands before it is hit.
    void Throw(Vec2 direction, std::function<void(Vec2)> onHit);

private:
    void Fly() override;
    void Strike(DamageableView& damageable) override;

    /// Seconds.
    float _accelerationTime = 0.25f;
    Ease _accelerationEase = Ease::OutQuad;
    Vec2 _direction;
    std::function<void(Vec2)> _onHit;
};

} // namespace brackwold
