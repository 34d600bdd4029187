#pragma once

#include "base/reactive/reactive_property.h"
#include "game/run/player/player_heal_source.h"

namespace brackwold {

/// The hero's health in a run. Whether a hit lands at all is decided before it gets here.
class IPlayerHealthModel {
public:
    virtual ~IPlayerHealthModel() = default;

    virtual const ReactiveProperty<float>& CurrentHealth() const = 0;
    virtual const ReactiveProperty<bool>& IsDead() const = 0;
    virtual const ReactiveProperty<bool>& GodModeEnabled() const = 0;
    virtual float MaxHealth() const = 0;
    /// True within one point of the maximum.
    virtual bool IsFullHealth() const = 0;
    /// The share of incoming damage that is taken: 1 is all of it.
    virtual float DamageReduction() const = 0;

    virtual void ApplyDamage(float incomingDamage) = 0;
    /// Never revives.
    virtual void ApplyHeal(PlayerHealSource source, float amount, bool applyHealBonus) = 0;
    virtual void ApplyHealthPotion() = 0;
    virtual void Revive() = 0;
    /// A revive, once paid for with gems or an ad, brings back the run that the fall ended, with the revive counted:
    /// from then on, and not only once the hero stands again after the panel and the revive's show.
    virtual void KeepRunForRevive() = 0;
    virtual void KillPlayer() = 0;
};

class ICheatPlayerHealthModel {
public:
    virtual ~ICheatPlayerHealthModel() = default;

    virtual const ReactiveProperty<bool>& GodModeEnabled() const = 0;
    virtual void SetGodModeEnabled(bool isEnabled) = 0;
};

} // namespace brackwold
