#pragma once

#include "base/tasks/task.h"
#include "game/powerups/weapons/shared/dragon_breath_view.h"
#include "game/run/player/companions/dragon/dragon_flight_view.h"

namespace brackwold {

class IFloatingTextSpawner;
class Rig;

/// The flame of the dragon from a pick-up. Its hits belong to no weapon.
class DragonCompanionFlamethrowerView final : public DragonBreathView {
public:
    COMPONENT(DragonCompanionFlamethrowerView);

private:
    void Strike(DamageableView& damageable) override;
};

/// The dragon that a pick-up wakes: it flies to the hero's side and breathes fire for a while. A run has one.
class DragonCompanionView final : public DragonFlightView {
public:
    COMPONENT(DragonCompanionView, _animator, _flamethrowerView, _awakeEagerness);

    /// Wakes it at the position. If it is burning already, its fire starts afresh. The area scales the flame.
    void ActivateFor(Vec2 position, float damage, float duration, float area);
    /// Seconds of fire.
    float TimeLeft() const { return _timeLeft; }
    void Deactivate() { SetActive(false); }

private:
    void LateUpdate() override;
    void OnDisable() override { _timeLeft = 0; }
    Task<> WakeUpAndFly(ShootDto flame);
    void Arm(const ShootDto& flame);

    IAudioService& _audioService = Inject();
    Lazy<IFloatingTextSpawner> _floatingTextSpawner;
    Rig* _animator = nullptr;
    DragonCompanionFlamethrowerView* _flamethrowerView = nullptr;
    /// Its pace in the first second of flight.
    float _awakeEagerness = 0.5f;
    bool _isAwaking = false;
    float _timeLeft = 0;
};

} // namespace brackwold
