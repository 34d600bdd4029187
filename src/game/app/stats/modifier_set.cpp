/*
 * Keeps a stat's modifiers in one list per type with a total for each, so applying them to a base
 * needs only those totals. When a modifier's value changes, its own type is recounted, and the
 * owner's callback runs only if that total moved. A modifier leaves when the caller's disposer
 * ends, or with all the others when the set is disposed.
 */
#include "game/app/stats/modifier_set.h"

#include <algorithm>
#include <stdexcept>

namespace brackwold {

namespace {

std::size_t IndexOf(StatModType type) {
    if (!IsDefined(type))
        throw std::out_of_range("modifierType");
    return static_cast<std::size_t>(type);
}

double Combine(double total, double value, StatModType type) {
    // Values of 0.5 and 0.2 give 1 x 1.5 x 1.2 = 1.8 when they compound, and 0.7 when they add up.
    const bool compounds = type == StatModType::PercentMultiply || type == StatModType::EfficiencyMultiply;
    return compounds ? total * (1 + value) : total + value;
}

} // namespace

void ModifierSet::Add(const StatModifierPtr& modifier, IDisposer& disposer) {
    if (!_self)
        return;
    const StatModType type = modifier->Type();
    const std::weak_ptr<ModifierSet*> self = _self;
    // Listed before the subscription, so that a value delivered on subscribing is already part of
    // the recount.
    _modifiers[IndexOf(type)].push_back(modifier);

    Disposable watch = modifier->Current().Subscribe([self, type] {
        if (const auto set = self.lock())
            (*set)->Recount(type);
    });
    watch.AddTo(_lifetime);
    disposer.OnDisposal([self, modifier, watch]() mutable {
        watch.Dispose();
        if (const auto set = self.lock())
            (*set)->Remove(modifier);
    });
}

void ModifierSet::Remove(const StatModifierPtr& modifier) {
    std::vector<StatModifierPtr>& list = _modifiers[IndexOf(modifier->Type())];
    if (const auto found = std::ranges::find(list, modifier); found != list.end()) {
        list.erase(found);
        Recount(modifier->Type());
    }
}

std::span<const StatModifierPtr> ModifierSet::Of(StatModType type) const {
    return _modifiers[IndexOf(type)];
}

void ModifierSet::Recount(StatModType type) {
    const std::size_t index = IndexOf(type);
    double total = Neutral[index];
    for (const StatModifierPtr& modifier : _modifiers[index])
        total = Combine(total, modifier->Current().Value(), type);
    // Stored before the callback runs, as the owner reads the new total through Apply.
    if (std::exchange(_totals[index], total) != total)
        _onChanged();
}

double ModifierSet::ApplyWith(double base, double extraValue, StatModType extraType) const {
    Totals totals = _totals;
    double& total = totals[IndexOf(extraType)];
    total = Combine(total, extraValue, extraType);
    return Evaluate(base, totals);
}

double ModifierSet::Evaluate(double base, const Totals& totals) {
    const auto [flat, percentAdd, percentMultiply, efficiencyAdd, efficiencyMultiply] = totals;
    // Base 100, flat 10, sums 0.2 and 0.1, products 1.5 and 1.25: 110 x 1.2 / 1.1 x 1.5 / 1.25 =
    // 144.
    return (base + flat) * (1 + percentAdd) / (1 + efficiencyAdd) * percentMultiply / efficiencyMultiply;
}

void ModifierSet::Dispose() {
    // Goes first: from here on, additions and late disposals find no set to change.
    _self.reset();
    _lifetime.Dispose();
    _modifiers = {};
}

} // namespace brackwold
