/*
 * Turns rarities and effects into text and colour for the equipment screens. The rarity lookups
 * are the base: the bracketed form combines name and colour, and an effect's description can
 * append that form. Names are fetched from the localisation on each call, so nothing here goes
 * stale when the language changes. A value outside an enum throws instead of giving blank text.
 */
#include "game/meta/equipment/equipment_texts.h"

#include "base/text/decoration.h"
#include "game/localisation/script_localization.h"
#include "game/meta/equipment/stats_formatter.h"
#include "game/ui/format/colors.h"

#include <stdexcept>

namespace brackwold {

Color ToColor(EquipmentRarity rarity) {
    switch (rarity) {
    case EquipmentRarity::Common: return Colors::Common;
    case EquipmentRarity::Great: return Colors::Great;
    case EquipmentRarity::Rare: return Colors::Rare;
    case EquipmentRarity::Epic: return Colors::Epic;
    case EquipmentRarity::Legendary: return Colors::Legendary;
    case EquipmentRarity::Ascended: return Colors::Ascended;
    case EquipmentRarity::Mythic: return Colors::Mythic;
    }
    // Reached only by a number outside the enum, such as one cast from an integer. A new rarity
    // needs a case here and in `ToLocalizedString`, or it ends up here as well.
    throw std::out_of_range(fmt::format("rarity: {} names none", static_cast<int>(rarity)));
}

std::string ToLocalizedString(EquipmentRarity rarity) {
    switch (rarity) {
    case EquipmentRarity::Common: return ScriptLocalization::rarity_common();
    case EquipmentRarity::Great: return ScriptLocalization::rarity_great();
    case EquipmentRarity::Rare: return ScriptLocalization::rarity_rare();
    case EquipmentRarity::Epic: return ScriptLocalization::rarity_epic();
    case EquipmentRarity::Legendary: return ScriptLocalization::rarity_legendary();
    case EquipmentRarity::Ascended: return ScriptLocalization::rarity_ascended();
    case EquipmentRarity::Mythic: return ScriptLocalization::rarity_mythic();
    }
    throw std::out_of_range(fmt::format("rarity: {} names none", static_cast<int>(rarity)));
}

// The brackets are inside the coloured part, so they take the rarity's colour too.
std::string ToInParenthesisColoredString(EquipmentRarity rarity) {
    return Colorize("(" + ToLocalizedString(rarity) + ")", ToColor(rarity));
}

std::string GetEffectDescription(const EffectsConfig& effects, const PowerUpsConfig& powerUps, const EffectData& effect,
                                 std::optional<EquipmentRarity> raritySuffix) {
    std::string text;
    if (effect.EffectType == EffectType::UniqueEffect)
        text = StatsFormatter::ToUniqueEffectDescription(effects, powerUps, effect.UniqueEffectType);
    else if (effect.EffectType == EffectType::ChangeStat)
        text = StatsFormatter::ToStatEffectDescription(effects, effect.StatEffect);
    else
        throw std::out_of_range(fmt::format("effectType: {} names none", static_cast<int>(effect.EffectType)));
    // Tests whether a rarity was passed, not which one, so `Common` gets its suffix like the
    // others.
    if (raritySuffix)
        text += " " + ToInParenthesisColoredString(*raritySuffix);
    return text;
}

} // namespace brackwold
