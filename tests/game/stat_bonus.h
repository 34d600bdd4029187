#pragma once

#include "base/inject/container.h"
#include "game/app/stats/stat_modifier.h"
#include "game/run/player/i_player_stats_model.h"
#include "playtest/core/harness.h"

namespace brackwold {

/// Adds a flat amount to one of the player's stats, for as long as the current scene lasts.
inline void RaiseStat(Harness& game, StatType stat, double amount) {
    game.Resolve<IPlayerStatsModel>().Get(stat).AddModifier(std::make_shared<StatModifier>(amount, StatModType::Flat),
                                                            game.InnermostScope().Lifetime());
}

} // namespace brackwold
