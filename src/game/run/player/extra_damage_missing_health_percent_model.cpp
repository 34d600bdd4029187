/*
 * Keeps a damage modifier in step with the hero's current health and the stat that sets the bonus
 * at zero health.
 */
#include "game/run/player/extra_damage_missing_health_percent_model.h"

#include "base/reactive/combine.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/i_player_stats_model.h"

namespace brackwold {

void ExtraDamageMissingHealthPercentModel::Initialize() {
    const auto extraDamage = [this](double atNoHealth, float health) {
        // Truncating the health left rounds the missing part up: 37.5 of 60 is 62.5%, cut to 62,
        // so 38 are missing; a stat of 50 then gives 19.
        const double missingPercent = 100 - std::trunc(health / _health.MaxHealth() * 100);
        return atNoHealth > 0 ? missingPercent * atNoHealth / 100 : 0;
    };
    CombineLatest(extraDamage, _stats.Get(StatType::ExtraDamageMissingHealthPercent).Current(), _health.CurrentHealth())
        .Subscribe([this](double value) { _modifiers.ExtraDamageMissingHealthPercentModifier().SetValue(value); })
        .AddTo(_disposer);
}

} // namespace brackwold
