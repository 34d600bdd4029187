/*
 * Finds a modifier set by its number, or draws one of the existing numbers at random.
 */
#include "game/run/modifiers/modifiers_preset_config.h"

#include "base/random/i_random.h"

namespace brackwold {

const SerializedModifierSettings& ModifiersPresetConfig::GetModifier(int id) const {
    // Static, so the returned reference stays valid after the call.
    static const SerializedModifierSettings empty;
    const SerializedModifierSettings* preset = ModifiersById.Find(id);
    return preset ? *preset : empty;
}

int ModifiersPresetConfig::GetRandomModifierId(IRandom& random) const {
    return random.Pick(ModifiersById.Keys());
}

} // namespace brackwold
