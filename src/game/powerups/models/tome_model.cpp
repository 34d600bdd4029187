/*
 * Turns the level of a tome into stat modifiers that stay up to date by themselves. Each one is
 * mapped from Level(), so a change of level needs no further work here.
 */
#include "game/powerups/models/tome_model.h"

#include "game/app/stats/stat_modifier.h"
#include "game/meta/collection/i_collection_persistence.h"
#include "game/run/game_mode_rules.h"
#include "game/run/level/i_level_model.h"

namespace brackwold {

TomeModel::TomeModel(const TomeData& data, int level) : PowerUpModel(data, level), _data(data) {
    for (const StatEffectPerLevelData& stat : data.Stats) {
        // Values are looked up one above the level: level 0 reads the value at 1, level 2 the
        // value at 3.
        const auto value = Level().Map([stat](int current) { return stat.GetValueAtLevel(current + 1); });
        _statModifiers.Add(stat.StatType,
                           ToStatModifier(value, stat.OperationType, fmt::format("Utility {}", data.TomeId)));
    }
}

bool TomeModel::IsUnlocked() const {
    return _collection.GetTome(_data.TomeId).Unlocked().Value();
}

std::string TomeModel::GetLocalizedDescription() const {
    // Where a pick jumps straight to the last level, the text describes that level and not the
    // next one.
    const bool maxesOut = MaxOutUpgradesImmediately(_levelModel.GameMode());
    return _data.LocalizedDescription(maxesOut ? _data.LastLevel() : NextLevel());
}

} // namespace brackwold
