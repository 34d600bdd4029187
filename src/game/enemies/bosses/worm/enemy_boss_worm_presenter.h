#pragma once

#include "base/lifetime/disposer.h"
#include "engine/scene/i_view_pool.h"
#include "game/enemies/bosses/enemy_boss_presenter.h"
#include "game/enemies/bosses/enemy_boss_settings.h"

namespace brackwold {

class EnemyBossWormBoulderView;
class EnemyBossWormView;
class IEnemySpawner;
class IGameplayCameraPresenter;
class IPlayerHealthModel;

/// One level of either worm. Times are seconds, and multipliers are factors on the worm's own damage.
struct EnemyBossWormSettings : EnemyBossSettings {
    /// What each boulder leaves behind.
    EnemySettings MinionSettings;
    EnemyDropRateSettings MinionDropSettings;
    int ShootIceBoulderCount = 0;
    float IceBoulderImpactRadius = 2.5f;
    float IceBoulderExtraWarningTime = 0;
    float IceBoulderImpactDamageMultiplier = 1;
    /// Degrees a second.
    float BeamSpeed = 20;
    float BeamTime = 5;
    float BeamDamageMultiplier = 0.5f;
    float IdleTimeAfterBeam = 3;
    DERIVED_RECORD(EnemyBossWormSettings, EnemyBossSettings, MinionSettings, MinionDropSettings, ShootIceBoulderCount,
                   IceBoulderImpactRadius, IceBoulderExtraWarningTime, IceBoulderImpactDamageMultiplier, BeamSpeed,
                   BeamTime, BeamDamageMultiplier, IdleTimeAfterBeam);
};

/// The frost worm and the earth worm. A worm surfaces somewhere and lobs boulders that come alive, hides until those
/// are dead, and then sweeps a beam after the hero from the head of the room.
class EnemyBossWormPresenter final : public EnemyBossPresenter {
public:
    EnemyBossWormPresenter(const EnemyBossSpawn& boss, const EnemyBossWormSettings& settings);

private:
    Task<> Cycle() override;
    void OnDeath() override;
    Task<> MoveToCheckPoint(int index);
    Task<> ShootIceBoulders();
    Task<> SpawnIceBoulder(float warningSeconds);
    Task<> ShootLaserBeam();
    Task<> RotateTowardsPlayer();

    Container& _container = Inject();
    IEnemySpawner& _spawner = Inject();
    IGameplayCameraPresenter& _camera = Inject();
    IPlayerHealthModel& _heroHealth = Inject();
    const EnemyBossWormSettings& _settings;
    EnemyBossWormView& _worm;
    IViewPool<EnemyBossWormBoulderView>& _boulders;
    /// Holds the boulders that are out.
    Disposer _thrown;
};

} // namespace brackwold
