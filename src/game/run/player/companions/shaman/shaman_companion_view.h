#pragma once

#include "game/run/player/companions/hero_companion_view.h"

namespace brackwold {

class PlayerDamageColliderView;
class PlayerPickUpColliderView;
class ReflectDamageView;
class ShamanUltimateWeaponView;
class WorldBar;

/// A spirit animal: a companion that can be hurt, and that collects for the hero.
class ShamanCompanionView final : public HeroCompanionView {
public:
    PlayerDamageColliderView* DamageCollider = nullptr;
    PlayerPickUpColliderView* PickUpCollider = nullptr;
    ReflectDamageView* Thorns = nullptr;
    /// The reach of its claw.
    EnemyTriggerView* ClawEnemyTrigger = nullptr;
    ShamanUltimateWeaponView* SpiritOrbs = nullptr;
    WorldBar* HealthSlider = nullptr;

    COMPONENT(ShamanCompanionView, DamageCollider, PickUpCollider, Thorns, ClawEnemyTrigger, SpiritOrbs, HealthSlider,
              _boosted, _unboosted);

    void SetBoosted(bool isBoosted);
    void FlashHit();

private:
    void Update() override;

    Node* _boosted = nullptr;
    Node* _unboosted = nullptr;
    float _hitTimeLeft = 0;
};

} // namespace brackwold
