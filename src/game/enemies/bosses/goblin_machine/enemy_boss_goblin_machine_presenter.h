#pragma once

#include "game/enemies/bosses/enemy_boss_presenter.h"
#include "game/enemies/bosses/enemy_boss_settings.h"
#include "game/enemies/bosses/goblin_machine/enemy_boss_goblin_machine_view.h"
#include "game/enemies/bosses/goblin_machine/goblin_machine_guns.h"

namespace brackwold {

class IEnemySpawner;

/// One level of the goblin machine. Times are seconds, and percentages are shares of the hero's full health.
struct EnemyBossGoblinMachineSettings : EnemyBossSettings {
    float FollowPlayerDuration = 0;
    float SummonDuration = 0;
    int MinionAmount = 0;
    EnemySettings MinionSettings;
    EnemyDropRateSettings MinionDropSettings;

    int GatlingAmountOfShots = 0;
    float GatlingInitialShotDelay = 0;
    float GatlingDelayBetweenShots = 0;
    float GatlingProjectileSpeed = 0;
    float GatlingProjectileDamagePercentage = 0;

    int RocketLauncherAmountOfShots = 0;
    float RocketLauncherInitialShotDelay = 0;
    float RocketLauncherDelayBetweenShots = 0;
    float RocketProjectileSpeed = 0;
    float RocketProjectileDuration = 0;
    /// For each second in a rocket's fire.
    float RocketProjectileDamagePercentage = 0;
    float BurningAreaDuration = 0;

    DERIVED_RECORD(EnemyBossGoblinMachineSettings, EnemyBossSettings, FollowPlayerDuration, SummonDuration,
                   MinionAmount, MinionSettings, MinionDropSettings, GatlingAmountOfShots, GatlingInitialShotDelay,
                   GatlingDelayBetweenShots, GatlingProjectileSpeed, GatlingProjectileDamagePercentage,
                   RocketLauncherAmountOfShots, RocketLauncherInitialShotDelay, RocketLauncherDelayBetweenShots,
                   RocketProjectileSpeed, RocketProjectileDuration, RocketProjectileDamagePercentage,
                   BurningAreaDuration);
};

/// The goblin machine chases the hero between a gatling salvo and a volley of rockets. Then it walks home, and sits
/// behind a shield until the crew that it lets out is dead.
class EnemyBossGoblinMachinePresenter final : public EnemyBossPresenter {
public:
    EnemyBossGoblinMachinePresenter(const EnemyBossSpawn& boss, const EnemyBossGoblinMachineSettings& settings);

private:
    using Gun = EnemyBossGoblinMachineView::Gun;

    Task<> Cycle() override;
    void OnPhysicsStep(float seconds) override;
    Task<> FollowPlayer();
    Task<> TakeAim(Gun gun, float seconds);
    void LowerGun();
    Task<> AttackGatlingGun();
    Task<> AttackRocketVolley();
    Task<> FireBullet(int shot);
    Task<> FireRocket();
    Task<> ShieldAndSpawnReinforcements();
    void SetPlanted(bool isPlanted);

    Container& _container = Inject();
    IEnemySpawner& _spawner = Inject();
    const EnemyBossGoblinMachineSettings& _settings;
    EnemyBossGoblinMachineView& _machine;
    GoblinMachineGuns _guns;
    /// The one that follows the hero.
    std::optional<Gun> _raisedGun;
};

} // namespace brackwold
