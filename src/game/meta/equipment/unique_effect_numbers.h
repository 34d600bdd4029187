#pragma once

#include "game/powerups/unique_effect_type.h"

#include <string>

namespace brackwold {

struct EffectsConfig;
struct PowerUpsConfig;

/// Fills the placeholders of a unique effect's description from the tuning. A text may use any of its effect's
/// numbers or none, and only those that it uses are looked up.
std::string FillInNumbers(std::string description, UniqueEffectType type, const EffectsConfig& effects,
                          const PowerUpsConfig& powerUps);

} // namespace brackwold
