/*
 * Keeps one countdown of invincibility and publishes it, along with the warning, the explosion and
 * the active shield kinds, as read-only observables. The running timer is itself the answer to
 * IsInvincible, so no separate flag can fall out of step with it. ActivateShieldFor and Deactivate
 * are how callers change that state.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "base/reactive/subject.h"
#include "base/tasks/task.h"
#include "game/app/time/i_countdown_timer.h"
#include "game/run/player/i_player_shield_model.h"

namespace brackwold {

class IStatModifierPool;
struct EffectsConfig;

/// Only keeps the time. The presenter turns it into the aura that keeps hits away.
class PlayerShieldModel final : public IPlayerShieldModel, public IInitializable, public TaskOwner {
public:
    void Initialize() override;

    const ReactiveProperty<bool>& IsInvincible() const override { return _invincibilityTimer.IsRunning(); }
    const ReactiveProperty<bool>& IsWarningEnd() const override { return _isWarningEnd; }
    Observable<Unit> ShieldExploded() const override { return _shieldExploded; }
    const OrderedDictionary<UniqueEffectType, bool>& ActiveShields() const override { return _shieldActive; }
    float ActiveFor() const override;
    void ActivateShieldFor(float seconds, float warningSeconds = 1) override;
    void Deactivate() override;

private:
    Task<> RecurShield();

    IDisposer& _disposer = Inject();
    const EffectsConfig& _effects = Inject();
    IStatModifierPool& _modifiers = Inject();
    ICountdownTimerFactory& _timers = Inject();

    // The initialiser uses _timers and _disposer, and members are set up in the order they are
    // declared, so both must stay above this line.
    ICountdownTimer& _invincibilityTimer = _timers.Create(TimeType::Scaled, _disposer);
    ReactiveProperty<bool> _isWarningEnd;
    Subject<Unit> _shieldExploded;
    float _warningForSeconds = 0;
    // Each kind has its entry from the start, so a reader finds false, not a missing key, before
    // the first shield.
    OrderedDictionary<UniqueEffectType, bool> _shieldActive{{UniqueEffectType::RecurringShield, false},
                                                            {UniqueEffectType::ExplosiveShield, false},
                                                            {UniqueEffectType::PaladinHolyShield, false}};
};

} // namespace brackwold
