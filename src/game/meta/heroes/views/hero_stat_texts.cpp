/*
 * Settles how a change of a hero's stat is worded and pictured, through stateless helpers that
 * read the effect and hero configs on each call.
 */
#include "game/meta/heroes/views/hero_stat_texts.h"

#include "game/meta/equipment/stats_formatter.h"
#include "game/powerups/effects_config.h"
#include "game/run/player/heroes/hero_config.h"

namespace brackwold {

StatValueType ValueTypeOf(const EffectsConfig& effects, StatType stat, StatModType operation) {
    return operation == StatModType::Flat ? effects.StatLoca(stat).ValueType : StatValueType::Percentage;
}

SpriteRef IconOf(const EffectsConfig& effects, const HeroUnlockableEffectData& effect) {
    return effect.EffectIcon ? effect.EffectIcon : effects.GetEffectIcon(effect.EffectData.StatEffect.StatType);
}

bool IsBaseStat(const HeroUnlockableEffectData& effect) {
    // A unique effect is not a stat, so it is left out even at level 0.
    return effect.UnlockLevel == 0 && !effect.EffectData.IsUniqueEffect();
}

// On a base of 100, a flat 20 becomes 0.2 and is formatted as a percentage. A base of 0 cannot be
// divided by, so that change keeps its stat's own format, as one that is not flat does.
std::string ToRelativeGain(const EffectsConfig& effects, const HeroConfig& heroes, const StatEffectData& change) {
    const float base = heroes.DefaultBaseStat(change.StatType);
    if (base != 0 && change.OperationType == StatModType::Flat)
        return StatsFormatter::ParseValue(StatValueType::Percentage, change.Value / base, true);
    return StatsFormatter::ParseValue(effects, change.StatType, change.OperationType, change.Value, true);
}

} // namespace brackwold
