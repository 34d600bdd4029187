#pragma once

#include "base/inject/inject.h"
#include "base/reactive/reactive_property.h"

namespace brackwold {

class IStatProvider;

/// The hit points of a companion. It starts full, and only `Reset` ends its death.
class ICompanionHealthModel {
public:
    virtual ~ICompanionHealthModel() = default;

    /// Is lessened by the hero's armour, and ignored between waves.
    virtual void ApplyDamage(float incomingDamage) = 0;
    virtual float MaxHealth() const = 0;
    virtual const ReactiveProperty<float>& CurrentHealth() const = 0;
    virtual const ReactiveProperty<bool>& IsDead() const = 0;
    virtual void Reset() = 0;
};

/// The provider needs `CharacterHealth`, and `CharacterHealthRegen` as a fraction of it for each minute.
using ICompanionHealthModelFactory = IFactory<ICompanionHealthModel&, const IStatProvider&, IDisposer&>;

} // namespace brackwold
