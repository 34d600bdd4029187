#pragma once

#include "game/app/stats/modifier_set.h"

namespace brackwold {

/// A stat whose base follows a level, and that also knows its value at the next one. It cannot be moved.
class UpgradeableStat final : public IUpgradeableStat {
public:
    using BaseFunction = std::function<double(int)>;
    /// Has the last word on the value; it gets the value, the base and the level.
    using CustomFunction = std::function<double(double, double, int)>;

    UpgradeableStat(const Observable<int>& level, BaseFunction levelToBase, CustomFunction custom = nullptr);

    const ReactiveProperty<double>& NextLevel() const override { return _nextLevel; }
    const ReactiveProperty<double>& NextLevelBase() const override { return _nextLevelBase; }
    double GetValueAtLevel(int level) const override { return ValueOf(_levelToBase(level), level); }
    const ReactiveProperty<double>& Base() const override { return _base; }
    const ReactiveProperty<double>& Current() const override { return _current; }
    double ApplyVirtual(double modifierValue, StatModType modifierType) const override;
    void AddModifier(StatModifierPtr modifier, IDisposer& disposer) override { _modifiers.Add(modifier, disposer); }
    std::span<const StatModifierPtr> Modifiers(StatModType type) const override { return _modifiers.Of(type); }
    void Dispose() override;

private:
    double ValueOf(double base, int level) const;
    void SetLevel(int level);
    void RefreshCurrent() { _current.Set(ValueOf(_base.Value(), _level)); }
    void RefreshNextLevel() { _nextLevel.Set(ValueOf(_nextLevelBase.Value(), _level + 1)); }

    BaseFunction _levelToBase;
    CustomFunction _custom;
    int _level = 0;
    ReactiveProperty<double> _base;
    ReactiveProperty<double> _current;
    ReactiveProperty<double> _nextLevelBase;
    ReactiveProperty<double> _nextLevel;
    ModifierSet _modifiers{[this] {
        RefreshCurrent();
        RefreshNextLevel();
    }};
};

} // namespace brackwold
