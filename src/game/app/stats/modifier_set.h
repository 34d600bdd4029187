#pragma once

#include "game/app/stats/i_stat.h"

#include <array>
#include <functional>
#include <vector>

namespace brackwold {

/// The modifiers of one stat, and the formula that applies them to a base value.
class ModifierSet {
public:
    /// The callback runs whenever the modifiers of a type add up to something else.
    explicit ModifierSet(std::function<void()> onChanged) : _onChanged(std::move(onChanged)) {}

    void Add(const StatModifierPtr& modifier, IDisposer& disposer);
    std::span<const StatModifierPtr> Of(StatModType type) const;

    double Apply(double base) const { return Evaluate(base, _totals); }
    double ApplyWith(double base, double extraValue, StatModType extraType) const;

    /// Lets go of the modifiers and takes no more. The totals stay as they are.
    void Dispose();
    IDisposer& Lifetime() { return _lifetime; }

private:
    static constexpr std::size_t TypeCount = 5;
    /// For each type the sum of the values, or the product of the factors.
    using Totals = std::array<double, TypeCount>;
    static constexpr Totals Neutral{0, 0, 1, 0, 1};

    static double Evaluate(double base, const Totals& totals);
    void Recount(StatModType type);
    void Remove(const StatModifierPtr& modifier);

    std::function<void()> _onChanged;
    std::array<std::vector<StatModifierPtr>, TypeCount> _modifiers;
    Totals _totals = Neutral;
    /// Tells the disposers that outlive the set to leave it alone.
    std::shared_ptr<ModifierSet*> _self = std::make_shared<ModifierSet*>(this);
    Disposer _lifetime;
};

} // namespace brackwold
