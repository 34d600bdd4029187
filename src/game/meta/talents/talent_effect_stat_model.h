/*
 * Ties one talent's saved level to a stat modifier, so that a new level reaches the stat without
 * rebuilding this object.
 */
#pragma once

#include "game/app/stats/stat_modifier.h"
#include "game/meta/talents/talent_data.h"
#include "game/meta/talents/talents_persistence.h"
#include "game/powerups/i_effect_stat_model.h"

namespace brackwold {

/// One talent's modifier, which follows its level.
class TalentEffectStatModel final : public IEffectStatModel {
public:
    explicit TalentEffectStatModel(const TalentData& talent) {
        const TalentsPersistence& persistence = Inject();
        // A copy, which the mapping captures in turn, so that it does not depend on the talent
        // reference after construction.
        const StatEffectPerLevelData effect = talent.StatEffect;
        const auto value =
            persistence.LevelOf(talent).Map([effect](int level) { return effect.GetValueAtLevel(level); });
        _modifiers.Add(effect.StatType,
                       ToStatModifier(value, effect.OperationType, fmt::format("Talent {}", effect.StatType)));
    }

    // Holds one entry, added on construction; the value inside it changes, not the dictionary.
    const OrderedDictionary<StatType, StatModifierPtr>& StatModifiers() const override { return _modifiers; }

private:
    OrderedDictionary<StatType, StatModifierPtr> _modifiers;
};

} // namespace brackwold
