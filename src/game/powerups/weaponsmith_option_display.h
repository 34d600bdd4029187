#pragma once

#include "engine/render/sprite_ref.h"

#include <string>

namespace brackwold {

struct EffectsConfig;
struct PowerUpsConfig;
struct WeaponsmithUpgradeOption;

/// How a forge option is shown, in the current language.
struct WeaponsmithOptionDisplay {
    SpriteRef Icon;
    std::string Name;
    std::string Description;
};

/// A unique effect without a description is logged as an error, and shown without one.
WeaponsmithOptionDisplay DisplayOf(const WeaponsmithUpgradeOption& option, const PowerUpsConfig& powerUps,
                                   const EffectsConfig& effects);

} // namespace brackwold
