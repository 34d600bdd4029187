#pragma once

#include "game/enemies/bosses/enemy_boss_presenter.h"
#include "game/enemies/bosses/king_of_the_apes/enemy_boss_king_of_the_apes_settings.h"

namespace brackwold {

class IEnemySpawner;

/// The King of the Apes chases the hero, throws coconuts and leaps at them. Then he drums on the ground for his troop,
/// until the last of it is dead.
class EnemyBossKingOfTheApesPresenter final : public EnemyBossPresenter {
public:
    /// An enraged tuning, when given, leads every step that begins while the boss rages; the boss's stats stay those
    /// of the first.
    EnemyBossKingOfTheApesPresenter(const EnemyBossSpawn& boss, const EnemyBossKingOfTheApesSettings& settings,
                                    const EnemyBossKingOfTheApesSettings* enragedSettings = nullptr);

private:
    Task<> Cycle() override;
    /// Read at every use, so that a step takes the tuning of the moment it begins.
    const EnemyBossKingOfTheApesSettings& Settings() const;
    void OnDeath() override;

    Container& _container = Inject();
    IEnemySpawner& _spawner = Inject();
    const EnemyBossKingOfTheApesSettings& _settings;
    const EnemyBossKingOfTheApesSettings* _enragedSettings;
    EnemyBossKingOfTheApesView& _ape;
    BossKingOfApesBehaviour& _behaviour;
};

} // namespace brackwold
