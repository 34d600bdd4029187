#pragma once

#include "base/collections/ordered_dictionary.h"
#include "game/app/stats/i_stat_modifier.h"
#include "game/powerups/stat_type.h"

namespace brackwold {

/// A tome or a talent as a source of modifiers. It keeps the same modifiers for good, and changes only their values.
/// Whatever is bound under this interface counts as a talent.
class IEffectStatModel {
public:
    virtual ~IEffectStatModel() = default;

    virtual const OrderedDictionary<StatType, StatModifierPtr>& StatModifiers() const = 0;
};

} // namespace brackwold
