#pragma once

#include "base/reactive/reactive_property.h"
#include "game/app/stats/stat_mod_type.h"

#include <memory>
#include <string>

namespace brackwold {

/// One live contribution to a stat. It may be part of several stats, so it is held by shared pointer.
class IReadOnlyStatModifier {
public:
    virtual ~IReadOnlyStatModifier() = default;

    virtual const ReactiveProperty<double>& Current() const = 0;
    virtual StatModType Type() const = 0;
    /// Where it comes from, for display and debugging only.
    virtual const std::string& Source() const = 0;
};

class IStatModifier : public IReadOnlyStatModifier {
public:
    virtual void SetValue(double value) = 0;
};

/// `SetValue` sets the value that counts while it is enabled.
class IToggleableStatModifier : public IStatModifier {
public:
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool isEnabled) = 0;
};

using StatModifierPtr = std::shared_ptr<const IReadOnlyStatModifier>;

} // namespace brackwold
