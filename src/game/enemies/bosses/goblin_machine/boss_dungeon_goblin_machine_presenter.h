#pragma once

#include "game/enemies/bosses/boss_dungeon_presenter.h"
#include "game/enemies/bosses/goblin_machine/goblin_machine_guns.h"

namespace brackwold {

class EnemyBossGoblinMachineView;
class IBossEventChapterScalingModel;
class IEnemySpawner;

/// The goblin machine of the boss event does what its rows say: it follows the hero after a pause, fires a gatling
/// salvo, a rocket volley or both at once, drives home to its spawn point, or sits behind its shield until the hero
/// has killed the goblins that it lets out, and in its vulnerable rows stands stunned. Its shots take a share of the
/// hero's health that grows with each health bar that he breaks, and with its rage; while it rages it also turns to
/// the hero after every shot.
class BossDungeonGoblinMachinePresenter final : public PhasedBossDungeonPresenter<BossDungeonGoblinMachineState> {
public:
    using State = BossDungeonGoblinMachineState;

    BossDungeonGoblinMachinePresenter(const EnemyBossSpawn& boss, const BossDungeonGoblinMachineSettings& settings);

private:
    Task<> PlayRow(const Row* row) override;
    /// Keeps the raised guns on the hero.
    void OnPhysicsStep(float seconds) override;
    Task<> FollowStep();
    Task<> GatlingStep();
    Task<> RocketStep();
    Task<> BothStep();
    Task<> ShieldStep();
    Task<> FireGatlingGun();
    Task<> FireRocketLauncher();
    Task<> FireBullet(int shot);
    Task<> FireRocket();
    void FacePlayer();
    float ShotDamage(float percentage) const;

    Container& _container = Inject();
    IEnemySpawner& _spawner = Inject();
    IBossEventChapterScalingModel& _scaling = Inject();
    const BossDungeonGoblinMachineSettings& _settings;
    EnemyBossGoblinMachineView& _machine;
    GoblinMachineGuns _guns;
};

} // namespace brackwold
