/*
 * Builds one stat per tuned base value and hooks each up to the player's modifiers.
 */
#include "game/run/pickups/enhancers/enhancer_stat_model.h"

#include "game/powerups/i_stat_modifier_pool.h"

namespace brackwold {

EnhancerStatModel::EnhancerStatModel(const OrderedDictionary<StatType, float>& baseValues) {
    // A std::map does not move its elements, so the Stat handed over keeps its address while
    // others are added.
    for (const auto& [type, value] : baseValues)
        _statModifierPool.ApplyModifiers(type, _stats.try_emplace(type, value).first->second, _disposer);
}

} // namespace brackwold
