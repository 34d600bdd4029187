#pragma once

#include "game/enemies/bosses/boss_dungeon_presenter.h"

namespace brackwold {

class BossKingOfApesBehaviour;
class EnemyBossKingOfTheApesView;
class IEnemySpawner;
struct EnemyBossKingOfTheApesSettings;

/// The King of the Apes of the boss event leaps, chases, throws coconuts, drums up his troop or reels, as his rows
/// say. A step reads the enraged tuning when its row rages, and the regular one else; his stats are the regular
/// ones throughout.
class BossDungeonKingOfTheApesPresenter final : public PhasedBossDungeonPresenter<KingOfTheApesState> {
public:
    using State = KingOfTheApesState;

    BossDungeonKingOfTheApesPresenter(const EnemyBossSpawn& boss, const BossDungeonKingOfTheApesSettings& settings);

private:
    Task<> PlayRow(const Row* row) override;
    void OnDeath() override;
    /// Read at every use, so that a step takes the tuning of the moment.
    const EnemyBossKingOfTheApesSettings& Settings() const;
    Task<> JumpStep();
    Task<> SlapStep();
    Task<> Vulnerable(float seconds);

    Container& _container = Inject();
    IEnemySpawner& _spawner = Inject();
    const BossDungeonKingOfTheApesSettings& _settings;
    EnemyBossKingOfTheApesView& _ape;
    BossKingOfApesBehaviour& _behaviour;
};

} // namespace brackwold
