/*
 * Runs the King of the Apes as one awaited sequence per cycle: pursuit, coconuts, a run of leaps,
 * then drumming while reinforcements arrive. The presenter picks the order and the tuning, while
 * the behaviour object carries out the moves on the view. Each step is awaited before the next, so
 * the moves do not overlap.
 */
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
                                                                 const EnemyBossKingOfTheApesSettings& settings)
    : EnemyBossPresenter(boss, settings, StartDelay),
      _settings(settings),
      _ape(dynamic_cast<EnemyBossKingOfTheApesView&>(boss.View)),
      _behaviour(_container.CreateIn<BossKingOfApesBehaviour>(boss.Model, _ape, boss.Model)) {
    // The slap's reach, damage and slow are fixed for the fight, so they are set once here, before
    // Cycle can reach SlappingGround.
    _ape.SetSlappingGroundSizeAndDamage(settings.SlappingGroundSize, settings.SlappingGroundDamage,
                                        settings.SlappingGroundSlowFactor);
}

Task<> EnemyBossKingOfTheApesPresenter::Cycle() {
    co_await _behaviour.FollowPlayer(_settings.FollowPlayerDuration);
    co_await _behaviour.ShootInCone(&_settings.CoconutShotSettings);
    // Each leap ends before the next begins. With NumberOfJumps at 0 the ape goes straight on to
    // the drumming.
    for (int jump = 0; jump < _settings.NumberOfJumps; ++jump)
        co_await _behaviour.PerformJumpAttack(&_settings.JumpAttackSettings, &_settings.BananaShotSettings);

    Model().ClearEffects();
    // One spawn point is drawn for the whole troop. Kind and Drops point into the settings, which
    // must therefore outlive the summoning.
    const Reinforcements troop{.Position = _random.Pick(_room.SpawnPoints())->Position(),
                               .Amount = _settings.MinionAmount,
                               .Seconds = _settings.SummonDuration,
                               .Kind = &_settings.MinionSettings,
                               .Drops = &_settings.MinionDropSettings};
    // The summoning is passed on as a task instead of being awaited here, so that the drumming can
    // go on around it.
    co_await _behaviour.SlappingGround(SpawnReinforcements(&_spawner, troop));
}

void EnemyBossKingOfTheApesPresenter::OnDeath() {
    EnemyBossPresenter::OnDeath();
    // The behaviour is an object of its own, so it is stopped explicitly when the ape dies.
    _behaviour.Stop();
}

} // namespace brackwold
