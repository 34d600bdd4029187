#pragma once

#include "game/powerups/weapons/shared/glancing_projectile_view.h"

namespace brackwold {

class IGameCamera;
class IStatModifierPool;
class MotionTrail;
class SpriteRenderer;
struct ShotgunSettings;

/// A pellet, which weakens with its distance from the hero. With the hunter's skill it is at its deadliest within the
/// shot's radius, the dead zone. In his ultimate it keeps its strength, and for a while ricochets and cannot end.
class ShotgunProjectileView final : public GlancingProjectileView {
public:
    COMPONENT(ShotgunProjectileView, _bullet, _hotGlow, _heatTrail);

    void Shoot(Vec2 direction, float size);

private:
    PushbackType GetPushbackType() const override { return PushbackType::PushAwayFromPlayer; }
    void FixedUpdate() override;
    void LateUpdate() override;
    void Strike(DamageableView& damageable) override;
    void OnEnemyHit(EnemyView& enemy, Collider& collider) override;
    void OnMaxPenetrationReached() override;

    void MeasureRange();
    void UpdateDeadZone(float distance);
    void Grow();
    /// A ricocheting pellet glows all the way and streaks long behind it.
    void ShowRicochet(bool isRicocheting);
    bool IsHunting() const;
    bool IsRicocheting() const;

    const ShotgunSettings& _settings = Inject();
    const IStatModifierPool& _statModifierPool = Inject();
    IGameCamera& _gameCameraView = Inject();
    Node* _bullet = nullptr;
    SpriteRenderer* _hotGlow = nullptr;
    MotionTrail* _heatTrail = nullptr;

    ShootDto _firedWith;
    float _size = 1;
    /// The share of its damage that distance has left it. Once that is 0, it stays so.
    float _power = 1;
    bool _hasDeadZone = false;
    bool _inDeadZone = false;
    bool _hasCooled = false;
    /// Counts up from the moment that it starts to ricochet.
    std::optional<float> _ricochetSeconds;
};

} // namespace brackwold
