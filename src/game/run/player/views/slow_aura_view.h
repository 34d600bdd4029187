#pragma once

#include "game/enemies/enemy_hit_dto.h"
#include "game/run/player/views/enemy_contacts.h"

namespace brackwold {

class CircleCollider;

/// Keeps the enemies inside it slowed. Its template is `run/player/slow_aura`, and it starts switched off.
class SlowAuraView final : public EnemyContactView {
public:
    /// The size is the radius, and the factor the share of speed that is taken away.
    void Setup(float size, float factor, DamageSourceType damageSourceType, WeaponId weaponId = {});
    void SetState(bool isActive) { SetActive(isActive); }

private:
    void LateUpdate() override;

    CircleCollider* _collider = nullptr;
    /// Drawn at radius 1.
    Node* _grpScale = nullptr;
    /// Of one slow, in seconds. It is renewed when half of that has passed.
    float _duration = 1;
    EnemyHitDto _dto;

    COMPONENT(SlowAuraView, _collider, _grpScale, _duration);
};

} // namespace brackwold
