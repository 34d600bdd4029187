#pragma once

#include "base/records/record.h"
#include "engine/render/sprite_ref.h"
#include "game/powerups/stat_type.h"

#include <optional>
#include <string>
#include <vector>

namespace brackwold {

struct StatData {
    brackwold::StatType StatType{};
    float Value = 0;
};

/// The stats of one level of a power-up, as absolute values.
struct UpgradeLevel {
    std::vector<StatData> Stats;

    /// 0 for a stat that the level lacks.
    float GetStatValue(StatType statType) const;
};

/// What weapons and tomes have in common. Their texts are the terms `Crossbow_name`, `Crossbow_description` and,
/// where the first pick should read differently, `Crossbow_descriptionLv0`; a tome's begin as in `TomeEvasion_name`.
struct PowerUpData {
    SpriteRef Icon;
    /// It is unlocked once the player's chapter is above this one, so the tutorial's have -1.
    std::optional<int> UnlockChapter;
    RECORD(PowerUpData, Required(Icon), UnlockChapter);

    /// These two are worked out when the tuning is read. Every level lists the same stats in the same order.
    std::string TermPrefix;
    std::vector<UpgradeLevel> UpgradeLevels;

    int LastLevel() const { return static_cast<int>(UpgradeLevels.size()) - 1; }
    std::string Name() const;
    std::string Description() const;
    std::string DescriptionLvl0() const;
};

} // namespace brackwold
