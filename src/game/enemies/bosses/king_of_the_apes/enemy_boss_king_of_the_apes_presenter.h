#pragma once

#include "game/enemies/bosses/enemy_boss_presenter.h"
#include "game/enemies/bosses/king_of_the_apes/enemy_boss_king_of_the_apes_settings.h"

namespace brackwold {

class IEnemySpawner;

/// The King of the Apes chases the hero, throws coconuts and leaps at them. Then he drums on the ground for his troop,
/// until the last of it is dead.
class EnemyBossKingOfTheApesPresenter final : public EnemyBossPresenter {
public:
    EnemyBossKingOfTheApesPresenter(const EnemyBossSpawn& boss, const EnemyBossKingOfTheApesSettings& settings);

private:
    Task<> Cycle() override;
    void OnDeath() override;

    Container& _container = Inject();
    IEnemySpawner& _spawner = Inject();
    const EnemyBossKingOfTheApesSettings& _settings;
    EnemyBossKingOfTheApesView& _ape;
    BossKingOfApesBehaviour& _behaviour;
};

} // namespace brackwold
