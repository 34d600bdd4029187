#pragma once

#include "engine/physics/contact_listeners.h"
#include "engine/scene/component.h"
#include "game/powerups/status_effect_dto.h"
#include "game/powerups/weapon_id.h"

namespace brackwold {

class CircleCollider;
class IDamageableSpawner;
class SortingGroup;

/// A patch of fire that fades in, lays its effect on what enters it, and fades out.
class WeaponBurningAreaView final : public Component, public ITriggerListener {
public:
    COMPONENT(WeaponBurningAreaView, _collider, _fire, _defaultFire, _fireWizardFire);

    /// Also starts a burning patch afresh.
    void Activate(WeaponId weaponSource, float radius, float duration, const StatusEffectDto& statusEffect,
                  bool useFireWizardVisuals);
    void Advance(float deltaTime);
    bool IsBurntOut() const { return _secondsLeft <= 0; }
    float Radius() const;

private:
    void OnTriggerEnter(Collider& other) override;

    Lazy<IDamageableSpawner> _damageables;
    CircleCollider* _collider = nullptr;
    /// Drawn at radius 1, and holds the two looks.
    SortingGroup* _fire = nullptr;
    Node* _defaultFire = nullptr;
    Node* _fireWizardFire = nullptr;
    WeaponId _weaponSource{};
    StatusEffectDto _statusEffect;
    float _secondsLeft = 0;
};

} // namespace brackwold
