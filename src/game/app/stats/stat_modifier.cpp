/*
 * Modifiers publish their value through a reactive property, which the stats holding them listen
 * to. One kind copies another stream; the other switches between two stored values.
 */
#include "game/app/stats/stat_modifier.h"

namespace brackwold {

ReadOnlyStatModifier::ReadOnlyStatModifier(const Observable<double>& value, StatModType type, std::string source)
    : _type(type), _source(std::move(source)), _following(_current.Follow(value)) {}

ToggleableStatModifier::ToggleableStatModifier(double valueOnEnabled, StatModType type, bool isEnabled,
                                               double valueOnDisabled, std::string source)
    : _type(type), _source(std::move(source)), _valueOnEnabled(valueOnEnabled), _valueOnDisabled(valueOnDisabled) {
    SetEnabled(isEnabled);
}

void ToggleableStatModifier::SetValue(double value) {
    _valueOnEnabled = value;
    // Publishes again through the switch: while disabled, a new value of 0.3 is only stored, and
    // the disabled value keeps counting until it is enabled.
    SetEnabled(_isEnabled);
}

void ToggleableStatModifier::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    _current.Set(isEnabled ? _valueOnEnabled : _valueOnDisabled);
}

StatModifierPtr ToStatModifier(const Observable<double>& value, StatModType type, std::string source) {
    return std::make_shared<ReadOnlyStatModifier>(value, type, std::move(source));
}

StatModifierPtr ToStatModifier(const IStatValue& stat, StatModType type) {
    // Passes no source, so such a modifier shows an empty one in the change report.
    return ToStatModifier(stat.Current(), type);
}

} // namespace brackwold
