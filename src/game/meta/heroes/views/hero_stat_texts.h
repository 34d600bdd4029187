#pragma once

#include "engine/render/sprite_ref.h"
#include "game/app/stats/stat_value_type.h"
#include "game/powerups/stat_effect_data.h"

#include <string>

namespace brackwold {

struct EffectsConfig;
struct HeroConfig;
struct HeroUnlockableEffectData;

/// A modifier that is not flat is a share of its stat, whatever that stat is measured in.
StatValueType ValueTypeOf(const EffectsConfig& effects, StatType stat, StatModType operation);
/// The effect's own icon, or else its stat's.
SpriteRef IconOf(const EffectsConfig& effects, const HeroUnlockableEffectData& effect);
/// Whether the hero has this change of a stat from the start.
bool IsBaseStat(const HeroUnlockableEffectData& effect);
/// A flat change as a share of what every hero starts with, unless that is nothing.
std::string ToRelativeGain(const EffectsConfig& effects, const HeroConfig& heroes, const StatEffectData& change);

} // namespace brackwold
