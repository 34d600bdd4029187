/*
 * Each level sets the base and the next level's base through the same function, and both values
 * then pass through the same modifiers and custom function. A changed modifier total refreshes
 * both values without asking for the bases again.
 */
#include "game/app/stats/upgradeable_stat.h"

namespace brackwold {

UpgradeableStat::UpgradeableStat(const Observable<int>& level, BaseFunction levelToBase, CustomFunction custom)
    : _levelToBase(std::move(levelToBase)), _custom(std::move(custom)) {
    level.Subscribe([this](int value) { SetLevel(value); }).AddTo(_modifiers.Lifetime());
}

void UpgradeableStat::SetLevel(int level) {
    _level = level;
    _base.SetAndForceNotify(_levelToBase(_level));
    RefreshCurrent();
    // At level 3 the base comes from 3 and this one from 4, so the function must also accept one
    // level past the highest.
    _nextLevelBase.SetAndForceNotify(_levelToBase(_level + 1));
    RefreshNextLevel();
}

double UpgradeableStat::ValueOf(double base, int level) const {
    const double value = _modifiers.Apply(base);
    return _custom ? _custom(value, base, level) : value;
}

double UpgradeableStat::ApplyVirtual(double modifierValue, StatModType modifierType) const {
    const double value = _modifiers.ApplyWith(_base.Value(), modifierValue, modifierType);
    return _custom ? _custom(value, _base.Value(), _level) : value;
}

void UpgradeableStat::Dispose() {
    _modifiers.Dispose();
    _current.Dispose();
    _nextLevel.Dispose();
}

} // namespace brackwold
