#pragma once

#include "game/app/stats/modifier_set.h"

namespace brackwold {

/// A stat over a fixed or a live base. Keep it as a member or by pointer: it cannot be moved.
///
///     Stat _speed{_config.Speed, [](double value, double base) { return std::min(value, 2 * base); }};
class Stat final : public IStat {
public:
    /// Has the last word on the value; it gets the value and the base.
    using CustomFunction = std::function<double(double, double)>;

    explicit Stat(double base = 0, CustomFunction custom = nullptr);
    explicit Stat(const Observable<double>& base, CustomFunction custom = nullptr);

    const ReactiveProperty<double>& Base() const override { return _base; }
    const ReactiveProperty<double>& Current() const override { return _current; }
    double ApplyVirtual(double modifierValue, StatModType modifierType) const override;
    void AddModifier(StatModifierPtr modifier, IDisposer& disposer) override { _modifiers.Add(modifier, disposer); }
    std::span<const StatModifierPtr> Modifiers(StatModType type) const override { return _modifiers.Of(type); }
    void Dispose() override;

private:
    double Finish(double value) const { return _custom ? _custom(value, _base.Value()) : value; }
    void Refresh() { _current.Set(Finish(_modifiers.Apply(_base.Value()))); }

    CustomFunction _custom;
    ReactiveProperty<double> _base;
    ReactiveProperty<double> _current;
    ModifierSet _modifiers{[this] { Refresh(); }};
};

} // namespace brackwold
