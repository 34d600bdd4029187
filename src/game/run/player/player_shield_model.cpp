/*
 * Runs the shield on one timer, whoever asks for it, and derives the end warning from the seconds
 * left. Unique effects can make it explode on expiry or come back in a cycle.
 */
#include "game/run/player/player_shield_model.h"

#include "base/tasks/waits.h"
#include "game/powerups/effects_config.h"
#include "game/powerups/i_stat_modifier_pool.h"

namespace brackwold {

void PlayerShieldModel::Initialize() {
    for (auto& [effect, isActive] : _shieldActive)
        isActive = _modifiers.HasUniqueEffect(effect);

    _invincibilityTimer.SecondsLeft()
        .Subscribe([this](double left) { _isWarningEnd.Set(left > 0 && left <= _warningForSeconds); })
        .AddTo(_disposer);
    if (_shieldActive.GetValue(UniqueEffectType::ExplosiveShield))
        _invincibilityTimer.OnExpire().Subscribe([this] { _shieldExploded.OnNext(); }).AddTo(_disposer);
    if (_shieldActive.GetValue(UniqueEffectType::RecurringShield))
        RecurShield().Forget();
}

float PlayerShieldModel::ActiveFor() const {
    return IsInvincible().Value() ? static_cast<float>(_invincibilityTimer.SecondsLeft().Value()) : 0;
}

void PlayerShieldModel::ActivateShieldFor(float seconds, float warningSeconds) {
    // A shorter request changes neither time nor warning: with 5 seconds left, asking for 3 keeps
    // the 5 and their warning period.
    if (ActiveFor() < seconds)
        _warningForSeconds = warningSeconds;
    _invincibilityTimer.StartFromNow(std::max(seconds, ActiveFor()));
}

void PlayerShieldModel::Deactivate() {
    _invincibilityTimer.Cancel();
    _isWarningEnd.Set(false);
}

Task<> PlayerShieldModel::RecurShield() {
    const ExplosiveShieldEffectSettings& settings = _effects.RecurringShieldEffectSettings;
    // A duration of 0 ends the task, as there is no shield to repeat.
    while (settings.ShieldTimer > 0) {
        ActivateShieldFor(settings.ShieldTimer);
        // Counted from start to start: 4 seconds of shield and 6 of cooldown repeat every 10.
        co_await AwaitSeconds(settings.ShieldTimer + settings.ShieldCooldown);
    }
}

} // namespace brackwold
