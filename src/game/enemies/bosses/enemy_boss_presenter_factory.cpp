/*
 * Hands the boss to the first family that matches both its type and the kind of mode.
 */
#include "game/enemies/bosses/enemy_boss_presenter_factory.h"

namespace brackwold {

void EnemyBossPresenterFactory::CreateBoss(const EnemyBossSpawn& boss, GameMode gameMode) const {
    const bool isBossEvent = gameMode == GameMode::BossEvent;
    for (const EnemyBossFamily* family : _families) {
        // Neither kind stands in for the other: a boss event without its own variant ends in the
        // exception below.
        if (family->Type == boss.Type && family->IsForBossEvent == isBossEvent)
            return family->Create(boss);
    }
    throw std::logic_error(isBossEvent ? fmt::format("No implementation for {} in {}!", boss.Type, gameMode)
                                       : fmt::format("No implementation for {}!", boss.Type));
}

} // namespace brackwold
