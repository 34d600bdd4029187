#pragma once

#include "game/app/stats/i_stat.h"

namespace brackwold {

/// A modifier with a value of its own: `stat.AddModifier(std::make_shared<StatModifier>(0.2, type), _disposer);`
class StatModifier final : public IStatModifier {
public:
    StatModifier(double value, StatModType type, std::string source = {})
        : _current(value), _type(type), _source(std::move(source)) {}

    const ReactiveProperty<double>& Current() const override { return _current; }
    StatModType Type() const override { return _type; }
    const std::string& Source() const override { return _source; }
    void SetValue(double value) override { _current.Set(value); }

private:
    ReactiveProperty<double> _current;
    StatModType _type;
    std::string _source;
};

/// A modifier that follows somebody else's value, and keeps the last one if it outlives them.
class ReadOnlyStatModifier final : public IReadOnlyStatModifier {
public:
    ReadOnlyStatModifier(const Observable<double>& value, StatModType type, std::string source = {});

    const ReactiveProperty<double>& Current() const override { return _current; }
    StatModType Type() const override { return _type; }
    const std::string& Source() const override { return _source; }

private:
    ReactiveProperty<double> _current;
    StatModType _type;
    std::string _source;
    SerialDisposable _following;
};

/// A modifier with one value while it is enabled and another while it is not.
class ToggleableStatModifier final : public IToggleableStatModifier {
public:
    ToggleableStatModifier(double valueOnEnabled, StatModType type, bool isEnabled, double valueOnDisabled = 0,
                           std::string source = {});

    const ReactiveProperty<double>& Current() const override { return _current; }
    StatModType Type() const override { return _type; }
    const std::string& Source() const override { return _source; }
    void SetValue(double value) override;
    bool Enabled() const override { return _isEnabled; }
    void SetEnabled(bool isEnabled) override;

private:
    ReactiveProperty<double> _current;
    StatModType _type;
    std::string _source;
    double _valueOnEnabled;
    double _valueOnDisabled;
    bool _isEnabled = false;
};

StatModifierPtr ToStatModifier(const Observable<double>& value, StatModType type, std::string source = {});

/// Feeds one stat's value into another.
StatModifierPtr ToStatModifier(const IStatValue& stat, StatModType type);

} // namespace brackwold
