/*
 * Finds a stat's entry in the config and builds its translation terms from the stat's name.
 * StatLoca and GetEffectIcon share one search but differ on a missing entry: the first throws, the
 * second carries on without an icon.
 */
#include "game/powerups/effects_config.h"

#include "base/collections/sequences.h"
#include "base/log/log.h"
#include "game/localisation/script_localization.h"

namespace brackwold {
namespace {

// Gives the first match, or null. The pointer leads into the config's own vector, so it must not
// outlive a change to Stats.
const StatLocalizationData* FindStat(const EffectsConfig& config, StatType type) {
    return FindFirst(config.Stats, [&](const StatLocalizationData& stat) { return stat.Type == type; });
}

} // namespace

std::string StatLocalizationData::Name() const {
    // WeaponArea gives the term statName_WeaponArea, so renaming a stat also needs its terms
    // renamed.
    return Translate(fmt::format("statName_{}", Type));
}

std::string StatLocalizationData::DescriptionLong() const {
    return Translate(fmt::format("statDescriptionLong_{}", Type));
}

std::string StatLocalizationData::DescriptionShort() const {
    return Translate(fmt::format("statDescriptionShort_{}", Type));
}

std::string StatLocalizationData::CustomSuffix() const {
    return HasCustomSuffix() ? Translate(CustomSuffixKey) : "";
}

const StatLocalizationData& EffectsConfig::StatLoca(StatType statType) const {
    const StatLocalizationData* stat = FindStat(*this, statType);
    if (!stat)
        throw std::out_of_range(fmt::format("The stat {} has no entry", statType));
    return *stat;
}

SpriteRef EffectsConfig::GetEffectIcon(StatType statType) const {
    // A missing entry and an entry without an icon are treated alike.
    if (const StatLocalizationData* stat = FindStat(*this, statType); stat && stat->Icon)
        return stat->Icon;
    LogError("No sprite for stat type {}", statType);
    return {};
}

} // namespace brackwold
