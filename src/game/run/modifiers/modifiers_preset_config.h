#pragma once

#include "base/collections/ordered_dictionary.h"
#include "game/run/modifiers/modifier_settings.h"

namespace brackwold {

class IRandom;

/// Numbered modifier sets, which adventure tiles and arena stages refer to.
struct ModifiersPresetConfig {
    OrderedDictionary<int, SerializedModifierSettings> ModifiersById;
    RECORD(ModifiersPresetConfig, ModifiersById);

    /// An unknown id, such as -1, gives the empty set.
    const SerializedModifierSettings& GetModifier(int id) const;
    int GetRandomModifierId(IRandom& random) const;
};

using IModifiersPresetConfig = ModifiersPresetConfig;

} // namespace brackwold
