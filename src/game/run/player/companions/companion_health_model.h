/*
 * Holds a companion's health and death as reactive values over two stats that it refers to but
 * doesn't own. The maximum is read from the pool stat each time, and the last one seen is kept to
 * measure the next change.
 */
#pragma once

#include "base/inject/lifecycle.h"
#include "game/run/player/companions/i_companion_health_model.h"

namespace brackwold {

class ILevelModel;
class IPlayerHealthModel;
class IStatValue;

/// Regenerates while it lives, and moves up and down with its maximum.
class CompanionHealthModel final : public ICompanionHealthModel, public ISetup, public ITickable {
public:
    CompanionHealthModel(const IStatProvider& statProvider, IDisposer& disposer);

    void Setup() override;
    void Tick() override;
    void ApplyDamage(float incomingDamage) override;
    float MaxHealth() const override;
    const ReactiveProperty<float>& CurrentHealth() const override { return _currentHealth; }
    const ReactiveProperty<bool>& IsDead() const override { return _isDead; }
    void Reset() override;

private:
    void OnHealthPoolChanged();
    void ApplyHeal(float healAmount);

    IPlayerHealthModel& _playerHealthModel = Inject();
    ILevelModel& _levelModel = Inject();
    Tickables& _tickables = Inject();
    IDisposer& _disposer;
    const IStatValue& _healthPoolStat;
    const IStatValue& _healthRegenStat;
    // The pool stat has to be declared above this, as MaxHealth() reads it during construction;
    // the health below then starts full from this value.
    float _lastMaxHealth = MaxHealth();
    ReactiveProperty<float> _currentHealth{_lastMaxHealth};
    ReactiveProperty<bool> _isDead;
};

} // namespace brackwold
