#pragma once

#include "base/tasks/task.h"
#include "game/powerups/views/weapon_view.h"

namespace brackwold {

class BlastView;
class IRandom;

/// One mine. It arms soon after it is laid, and goes off when something steps into its ring or its time is up.
class ExplosiveMinesProjectileView final : public WeaponView {
public:
    COMPONENT(ExplosiveMinesProjectileView, _mine, _trigger, _blast, _slideFactor);

    /// A mine that slides ends up about one blast radius away, so that those of a standing hero do not pile up.
    Task<> Activate(bool shouldSlide);

private:
    void OnTriggerEnter(Collider& other) override;
    void Update() override { _age += DeltaTime(); }
    Task<> Arm(bool shouldSlide);
    Task<> AnimateExplosion();

    IRandom& _random = Inject();
    Node* _mine = nullptr;
    /// Holds the trigger and the rings on the ground, for a blast radius of 1.
    Node* _trigger = nullptr;
    BlastView* _blast = nullptr;
    float _slideFactor = 1;
    float _age = 0;
    bool _isTriggered = false;
};

} // namespace brackwold
