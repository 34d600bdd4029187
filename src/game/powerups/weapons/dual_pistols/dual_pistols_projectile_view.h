#pragma once

#include "game/powerups/weapons/shared/glancing_projectile_view.h"

namespace brackwold {

class IEnemyDeathExplosionPresenter;
class IRandom;
struct GunslingerSettings;

/// A bullet that ricochets after each hit, a little weaker every time. An evolved one may also explode.
class DualPistolsProjectileView final : public GlancingProjectileView {
public:
    COMPONENT(DualPistolsProjectileView, _defaultLook, _fastLook, _evolvedLook);

    void Shoot(Vec2 direction, bool isFast, bool isEvolution);

private:
    void OnEnemyHit(EnemyView& enemy, Collider& collider) override;
    const EnemyView* TryGetNearbyEnemy(const EnemyView& hit) const;

    const GunslingerSettings& _settings = Inject();
    IEnemyDeathExplosionPresenter& _explosions = Inject();
    IRandom& _random = Inject();
    Node* _defaultLook = nullptr;
    Node* _fastLook = nullptr;
    Node* _evolvedLook = nullptr;
    float _originalDamage = 0;
    bool _isEvolution = false;
};

} // namespace brackwold
