/*
 * Recomputes the current value from the base, the modifiers and the custom function whenever the
 * base or a modifier total changes.
 */
#include "game/app/stats/stat.h"

namespace brackwold {

Stat::Stat(double base, CustomFunction custom) : _custom(std::move(custom)), _base(base) {
    Refresh();
}

Stat::Stat(const Observable<double>& base, CustomFunction custom) : _custom(std::move(custom)) {
    // Both subscriptions end with the set's lifetime, so a disposed stat no longer follows its
    // base.
    _base.Follow(base).AddTo(_modifiers.Lifetime());
    _base.Subscribe([this] { Refresh(); }).AddTo(_modifiers.Lifetime());
}

double Stat::ApplyVirtual(double modifierValue, StatModType modifierType) const {
    return Finish(_modifiers.ApplyWith(_base.Value(), modifierValue, modifierType));
}

void Stat::Dispose() {
    _modifiers.Dispose();
    _current.Dispose();
}

} // namespace brackwold
