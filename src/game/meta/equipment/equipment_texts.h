#pragma once

#include "base/math/color.h"
#include "game/meta/equipment/equipment_rarity.h"
#include "game/powerups/effect_data.h"

#include <optional>
#include <string>

namespace brackwold {

struct EffectsConfig;
struct PowerUpsConfig;

/// The colour of a rarity in the palette; throws for a value that names none.
Color ToColor(EquipmentRarity rarity);
/// Its name in the current language, as "Epic".
std::string ToLocalizedString(EquipmentRarity rarity);
/// "(Epic)", in the rarity's colour.
std::string ToInParenthesisColoredString(EquipmentRarity rarity);

/// One line for an effect of an item or a set; with a rarity, the rarity follows in brackets, in its colour.
std::string GetEffectDescription(const EffectsConfig& effects, const PowerUpsConfig& powerUps, const EffectData& effect,
                                 std::optional<EquipmentRarity> raritySuffix = std::nullopt);

} // namespace brackwold
