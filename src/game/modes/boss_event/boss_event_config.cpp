/*
 * Picks the boss event's bar sprites by bar index and its league names by league number, both from
 * the authored data.
 */
#include "game/modes/boss_event/boss_event_config.h"

#include "game/app/logging/i_logger.h"
#include "game/localisation/script_localization.h"

#include <algorithm>

namespace brackwold {

BossEventHealthBarSprites BossEventConfig::GetHealthBarSettings(int index) const {
    const int fills = static_cast<int>(_data.HealthBars.size());
    const int rounds = static_cast<int>(std::min(_data.HealthBarIcons.size(), _data.HealthBarBorders.size()));
    // The last round repeats once icons or borders run out. With three fills and two rounds, bar 4
    // takes fill 1 and round 1; bar 7 takes fill 1 and still round 1.
    const int round = std::min(index / fills, rounds - 1);
    return {.Fill = _data.HealthBars[static_cast<std::size_t>(index % fills)],
            .Icon = _data.HealthBarIcons[static_cast<std::size_t>(round)],
            .Border = _data.HealthBarBorders[static_cast<std::size_t>(round)]};
}

std::string BossEventConfig::GetLeagueName(int league) const {
    // Leagues count from 1, the list from 0.
    if (league < 1 || league > static_cast<int>(_data.LeagueNames.size())) {
        _logger.Error("No league name found for league {}", league);
        return {};
    }
    return Translate(_data.LeagueNames[static_cast<std::size_t>(league - 1)]);
}

} // namespace brackwold
