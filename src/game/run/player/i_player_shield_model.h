#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/reactive/reactive_property.h"
#include "game/powerups/unique_effect_type.h"

namespace brackwold {

/// The hero's timed invincibility: one countdown that every source of it extends.
class IPlayerShieldModel {
public:
    virtual ~IPlayerShieldModel() = default;

    virtual const ReactiveProperty<bool>& IsInvincible() const = 0;
    virtual const ReactiveProperty<bool>& IsWarningEnd() const = 0;
    virtual Observable<Unit> ShieldExploded() const = 0;
    /// Whether the run began with the recurring, the explosive and the holy shield.
    virtual const OrderedDictionary<UniqueEffectType, bool>& ActiveShields() const = 0;
    /// The seconds left.
    virtual float ActiveFor() const = 0;

    /// Never shortens a running shield.
    virtual void ActivateShieldFor(float seconds, float warningSeconds = 1) = 0;
    /// Ends the shield without an explosion.
    virtual void Deactivate() = 0;
};

} // namespace brackwold
