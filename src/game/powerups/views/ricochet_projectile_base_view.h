#pragma once

#include "game/powerups/views/projectile_view.h"

namespace brackwold {

class IGameCamera;
class IEnemyTargetProvider;

/// A projectile that bounces off the edges of the screen towards a random enemy, until it is deactivated. Its node
/// `tipArrow`, drawn pointing down, is turned the way it flies.
class RicochetProjectileBaseView : public ProjectileView {
public:
    COMPONENT(RicochetProjectileBaseView, _tipArrow);

    /// Takes the shot and shows the view, which flies on as it was.
    void Initialize(const ShootDto& dto) override;
    void SetMovementSpeed(Vec2 velocity) override;
    void Deactivate() { SetActive(false); }

protected:
    /// Called after a bounce, with the point on the edge.
    virtual void OnReflected(Vec2 position);
    void UpdateDirectionToRandomEnemy();
    void LateUpdate() override { Ricochet(); }

    Node* _tipArrow = nullptr;

private:
    void Ricochet();

    IGameCamera& _gameCameraView = Inject();
    IEnemyTargetProvider& _enemyTargetProvider = Inject();
};

} // namespace brackwold
