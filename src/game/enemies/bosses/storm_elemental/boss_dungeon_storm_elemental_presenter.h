#pragma once

#include "base/lifetime/cancellation.h"
#include "game/enemies/bosses/boss_dungeon_presenter.h"
#include "game/enemies/bosses/storm_elemental/storm_elemental_arms.h"

namespace brackwold {

class EnemyBossStormElementalView;
class IChapterScalingModel;
class IEnemyDropItemSpawner;
struct ShootDto;

/// The storm elemental of the boss event stands where it is, and does what its rows say: whirlwinds at the hero,
/// lightning where he stands, or a leap through a portal to another checkpoint far enough away. Until it has leapt
/// it cannot be hurt; breaking the portal in time keeps it where it was, drops experience round the portal and knocks
/// it out for a while.
class BossDungeonStormElementalPresenter final
    : public PhasedBossDungeonPresenter<BossDungeonStormElementalMachineState> {
public:
    using State = BossDungeonStormElementalMachineState;

    BossDungeonStormElementalPresenter(const EnemyBossSpawn& boss, const BossDungeonStormElementalSettings& settings);

private:
    Task<> PlayRow(const Row* row) override;
    void OnDeath() override;
    void SetUpPortal();
    Task<> WhirlwindBehaviour(float seconds);
    Task<> LightningStrikeBehaviour(float seconds);
    /// Announces the attack, and sends it again and again for the seconds that follow.
    Task<> AttackBehaviour(std::string announcement, float seconds);
    Task<> Attack(State attack, CancellationToken step);
    Task<> CallLightning();
    Task<> TeleportBehaviour(float seconds);
    /// Any checkpoint far enough from the last; after a bounded number of draws, the farthest.
    int DrawDestination();
    void OnTeleportDamaged(const ShootDto& shot);
    void SpawnXP();
    Task<> Vulnerable(float seconds);
    void Die();
    void SetTeleportHealth(float health);
    float MaxTeleportHealth() const;

    Container& _container = Inject();
    IChapterScalingModel& _chapterScaling = Inject();
    IEnemyDropItemSpawner& _drops = Inject();
    const BossDungeonStormElementalSettings& _settings;
    EnemyBossStormElementalView& _elemental;
    StormElementalArms _arms;

    /// Of the portal; at 0 it has broken.
    float _teleportHealth = 0;
    int _lastPositionIndex = 0;
};

} // namespace brackwold
