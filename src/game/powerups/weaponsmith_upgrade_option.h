#pragma once

#include "engine/render/sprite_ref.h"
#include "game/powerups/stat_effect_data.h"
#include "game/powerups/unique_effect_type.h"
#include "game/powerups/weapon_id.h"

#include <vector>

namespace brackwold {

NAMED_ENUM(WeaponsmithUpgradeType, Stats, UniqueEffect, UnlockEvolution);

/// What a forge option's modifier reaches: the weapon, its evolution, both, or every weapon and the player.
NAMED_ENUM(WeaponModificationType, Normal, Evolution, NormalAndEvo, Global);

/// One choice of one forge level. Tuning gives a `StatEffect`, a `UniqueEffectType` or the type `UnlockEvolution`.
struct WeaponsmithUpgradeOption {
    /// Follows from the fields that are given; only UnlockEvolution needs stating.
    WeaponsmithUpgradeType UpgradeType = WeaponsmithUpgradeType::Stats;
    brackwold::WeaponModificationType WeaponModificationType = brackwold::WeaponModificationType::NormalAndEvo;
    std::optional<brackwold::UniqueEffectType> UniqueEffectType;
    StatEffectData StatEffect;
    /// Without one, the option shows the icon of its stat, its unique effect or its evolution.
    SpriteRef Icon;
    /// Without one, a stat option goes by the name of its stat.
    std::string NameKey;
    /// A text with a placeholder for the stat's line, to show in place of that line.
    std::string CustomDescriptionKey;
    RECORD(WeaponsmithUpgradeOption, UpgradeType, WeaponModificationType, UniqueEffectType, StatEffect, Icon, NameKey,
           CustomDescriptionKey);

    /// The evolution of the weapon that has this option.
    WeaponId EvolutionId{};

    bool IsStatModifier() const { return UpgradeType == WeaponsmithUpgradeType::Stats; }
};

/// One or two options, of which the player buys one.
using WeaponsmithUpgradeLevel = std::vector<WeaponsmithUpgradeOption>;

} // namespace brackwold
