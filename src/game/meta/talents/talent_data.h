#pragma once

#include "base/math/color.h"
#include "engine/render/sprite_ref.h"
#include "game/meta/talents/talent_rarity.h"
#include "game/powerups/stat_effect_data.h"

namespace brackwold {

struct EffectsConfig;

/// One permanent upgrade. It goes by the name, the description and the icon of the stat that it raises.
struct TalentData {
    /// The key of its level in savegames.
    int Id = 0;
    TalentRarity Rarity{};
    int MaxLevel = 1;
    StatEffectPerLevelData StatEffect;

    /// By the number of reshuffles so far. The last holds for any more.
    std::vector<int> WeightPerRoll;

    RECORD(TalentData, Id, Rarity, MaxLevel, StatEffect, WeightPerRoll);

    int WeightAt(int rollNumber) const;
    std::string Name(const EffectsConfig& effects) const;
    std::string Description(const EffectsConfig& effects, int level) const;
    SpriteRef Icon(const EffectsConfig& effects) const;

    /// What all levels up to this one give, as in "+12%"; and what any one level gives.
    std::string ValuePerLevelTalent(const EffectsConfig& effects, int level) const;
    std::string UpgradeDeltaValue(const EffectsConfig& effects) const { return ValuePerLevelTalent(effects, 1); }
};

Color ToColor(TalentRarity rarity);
/// The plate of a reward of that rarity, which items of the same rarity have too.
SpriteRef ToTile(TalentRarity rarity);
std::string ToLocalizedString(TalentRarity rarity);

} // namespace brackwold
