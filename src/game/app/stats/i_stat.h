#pragma once

#include "base/lifetime/disposer.h"
#include "game/app/stats/i_stat_modifier.h"

#include <span>

namespace brackwold {

/// A number that buffs can change: (base + flat) x (1 + percent sum) / (1 + efficiency sum), then multiplied by
/// each PercentMultiply and divided by each EfficiencyMultiply. Nothing is rounded or clamped.
class IStatValue {
public:
    virtual ~IStatValue() = default;

    virtual const ReactiveProperty<double>& Base() const = 0;
    virtual const ReactiveProperty<double>& Current() const = 0;
    /// What `Current` would be with one more modifier.
    virtual double ApplyVirtual(double modifierValue, StatModType modifierType) const = 0;

    double Value() const { return Current().Value(); }
};

class IModifiableStat : public virtual IStatValue {
public:
    /// It counts until the disposer ends, and twice if it is added twice.
    virtual void AddModifier(StatModifierPtr modifier, IDisposer& disposer) = 0;
    virtual std::span<const StatModifierPtr> Modifiers(StatModType type) const = 0;
};

class IStat : public IModifiableStat {
public:
    /// Freezes the value and completes its stream. Destroying the stat needs no call of this.
    virtual void Dispose() = 0;
};

/// A stat whose base is a function of a level.
class IUpgradeableStatValue : public virtual IStatValue {
public:
    virtual const ReactiveProperty<double>& NextLevel() const = 0;
    virtual const ReactiveProperty<double>& NextLevelBase() const = 0;
    /// With the modifiers as they are now.
    virtual double GetValueAtLevel(int level) const = 0;
};

class IUpgradeableStat : public IUpgradeableStatValue, public IStat {};

} // namespace brackwold
