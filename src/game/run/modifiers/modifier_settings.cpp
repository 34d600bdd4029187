/*
 * Answers lookups on modifier settings by linear search through their lists.
 */
#include "game/run/modifiers/modifier_settings.h"

#include <algorithm>

namespace brackwold {

HeroFactionType StatModifierSettings::GetTargetHeroFaction() const {
    // The cast accepts any integer, so the result is compared with the declared factions before it
    // is used.
    const auto faction = static_cast<HeroFactionType>(TargetSubType);
    return std::ranges::count(EnumValues<HeroFactionType>(), faction) > 0 ? faction : HeroFactionType::MagicCouncil;
}

bool SerializedModifierSettings::Has(CustomModifierType type) const {
    return std::ranges::count(CustomModifiers, type, &CustomModifierSettings::Type) > 0;
}

const LevelDynamicHazardModifierSettings*
SerializedModifierSettings::TryGetDynamicHazard(LevelDynamicHazardType type) const {
    const auto found = std::ranges::find(DynamicHazardModifiers, type, &LevelDynamicHazardModifierSettings::Type);
    // The pointer leads into the vector, so changing or destroying the list can invalidate it.
    return found == DynamicHazardModifiers.end() ? nullptr : &*found;
}

} // namespace brackwold
