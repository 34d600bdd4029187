#pragma once

#include "base/reactive/subject.h"
#include "base/records/named_enum.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace brackwold {

NAMED_ENUM(EnvironmentEffectType, Slow, PercentDamageOverTime, Burn, Poison, InstantDamage, InstantDamagePercentage);

/// Marks a trigger on the layer PlayerEnvironmentEffects as an area that hurts or afflicts the hero.
class PlayerEnvironmentEffectView : public Component {
public:
    /// Points for InstantDamage, and a share of the hero's full health for the two percentage kinds.
    float Damage() const { return _damage; }
    void SetDamage(float damage) { _damage = damage; }
    EnvironmentEffectType EffectType() const { return _effectType; }
    void SetEffectType(EnvironmentEffectType type) { _effectType = type; }

    bool HitPlayer() const { return _hitPlayer; }
    void SetHitPlayer(bool hasHit) { _hitPlayer = hasHit; }

    /// Tells one use of a pooled effect from the next.
    int ActivationId() const { return _activationId; }

    /// The hero's side publishes this for each hit.
    Subject<Unit>& OnDamaged() { return _damaged; }

    COMPONENT(PlayerEnvironmentEffectView, _effectType, _damage);

protected:
    void OnEnable() override { ++_activationId; }

private:
    EnvironmentEffectType _effectType{};
    float _damage = 0;
    bool _hitPlayer = false;
    int _activationId = 0;
    Subject<Unit> _damaged;
};

} // namespace brackwold
