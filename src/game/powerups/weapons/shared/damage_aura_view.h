#pragma once

#include "game/powerups/views/weapon_view.h"

namespace brackwold {

/// An area that hits whatever is inside once every `WeaponCooldown` seconds, each target on a timer of its own. A
/// newcomer is hit at once; stepping out and back in earns no extra hit. A flame may hit at a pace of its own: then a
/// newcomer's timer starts at the shot's `WeaponCooldown`, so it waits for the rest of the interval when that is
/// shorter.
///
/// The template is inactive, and holds its trigger and its look at a radius of 1 below the node `scaleTransform`.
class DamageAuraView : public WeaponView {
public:
    COMPONENT(DamageAuraView, _scaleTransform);

    /// Switches the aura on, or renews its shot while the timers run on.
    void Initialize(const ShootDto& dto) override { Initialize(dto, dto.WeaponCooldown); }
    /// The same, with the seconds between two hits on one target.
    void Initialize(const ShootDto& dto, float hitInterval);
    void Deactivate() { SetActive(false); }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    void OnDisable() override { _targets.clear(); }
    void LateUpdate() override;
    virtual void Strike(DamageableView& damageable) { HitDamageable(damageable); }

private:
    struct Target {
        Handle<Collider> Hitbox;
        bool IsInside = true;
        float SecondsSinceHit = 0;
    };

    Target* Find(const Collider& collider);

    Node* _scaleTransform = nullptr;
    std::vector<Target> _targets;
    float _hitInterval = 0;
};

using DivineAuraView = DamageAuraView;

} // namespace brackwold
