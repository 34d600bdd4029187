#include "game/enemies/bosses/king_of_the_apes/enemy_boss_king_of_the_apes_presenter.h"

#include "base/inject/container.h"
#include "base/random/i_random.h"
#include "game/enemies/bosses/boss_steps.h"
#include "game/enemies/bosses/king_of_the_apes/enemy_boss_king_of_the_apes_view.h"
#include "game/enemies/i_enemy_model.h"
#include "game/meta/chapters/backgrounds/level_background_views.h"

namespace brackwold {

namespace {

constexpr float StartDelay = 1;

} // namespace

EnemyBossKingOfTheApesPresenter::EnemyBossKingOfTheApesPresenter(const EnemyBossSpawn& boss,
                                                                 const EnemyBossKingOfTheApesSettings& settings,
                                                                 const EnemyBossKingOfTheApesSettings* enragedSettings)
    : EnemyBossPresenter(boss, settings, StartDelay),
      _settings(settings),
      _enragedSettings(enragedSettings),
      _ape(dynamic_cast<EnemyBossKingOfTheApesView&>(boss.View)),
      _behaviour(_container.CreateIn<BossKingOfApesBehaviour>(boss.Model, _ape, boss.Model)) {}

const EnemyBossKingOfTheApesSettings& EnemyBossKingOfTheApesPresenter::Settings() const {
    return _enragedSettings != nullptr && Model().IsEnraged() ? *_enragedSettings : _settings;
}

Task<> EnemyBossKingOfTheApesPresenter::Cycle() {
    co_await _behaviour.FollowPlayer(Settings().FollowPlayerDuration);
    co_await _behaviour.ShootInCone(&Settings().CoconutShotSettings);
    for (int jump = 0; jump < Settings().NumberOfJumps; ++jump)
        co_await _behaviour.PerformJumpAttack(&Settings().JumpAttackSettings, &Settings().BananaShotSettings);

    Model().ClearEffects();
    const EnemyBossKingOfTheApesSettings& settings = Settings();
    _ape.SetSlappingGroundSizeAndDamage(settings.SlappingGroundSize, settings.SlappingGroundDamage,
                                        settings.SlappingGroundSlowFactor);
    const Reinforcements troop{.Position = _random.Pick(_room.SpawnPoints())->Position(),
                               .Amount = settings.MinionAmount,
                               .Seconds = settings.SummonDuration,
                               .Kind = &settings.MinionSettings,
                               .Drops = &settings.MinionDropSettings};
    co_await _behaviour.SlappingGround(SpawnReinforcements(&_spawner, troop));
}

void EnemyBossKingOfTheApesPresenter::OnDeath() {
    EnemyBossPresenter::OnDeath();
    _behaviour.Stop();
}

} // namespace brackwold
