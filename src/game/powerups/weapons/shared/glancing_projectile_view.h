#pragma once

#include "game/powerups/weapons/shared/swept_projectile_view.h"

namespace brackwold {

class IEnemyTargetProvider;

/// A swept shot that can glance off what it hits: on its next step, its flight is mirrored in the line to another
/// enemy.
class GlancingProjectileView : public SweptProjectileView {
public:
    COMPONENT(GlancingProjectileView);

    void Initialize(const ShootDto& dto) override;

protected:
    void Fly() override;
    bool IsAboutToGlance() const { return _ricochetDirection.has_value(); }
    /// Without a next enemy it takes any, or else goes by the facing of the one that it hit.
    void GlanceOff(const EnemyView& hit, const EnemyView* next = nullptr);

private:
    IEnemyTargetProvider& _enemyTargetProvider = Inject();
    std::optional<Vec2> _ricochetDirection;
};

} // namespace brackwold
