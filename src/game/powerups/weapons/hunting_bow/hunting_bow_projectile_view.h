#pragma once

#include "game/powerups/weapons/shared/pooled_projectile_view.h"

namespace brackwold {

class BoxCollider;

/// A chevron with an arrow for each projectile of the shot. It hits as one, and more arrows make it wider.
class HuntingBowProjectileView final : public PooledProjectileView {
public:
    COMPONENT(HuntingBowProjectileView, _collider, _grpArrows, _arrow, _spacing, _rowDepth);

    void Initialize(const ShootDto& dto) override;

private:
    BoxCollider* _collider = nullptr;
    Node* _grpArrows = nullptr;
    TemplateRef _arrow;
    /// Between neighbours, across the flight and along it.
    float _spacing = 0.8f;
    float _rowDepth = 0.5f;
};

} // namespace brackwold
