/*
 * Maps each row of the ape's phase table to a step, most of which hand the action to
 * BossKingOfApesBehaviour. PlayRow first resets what an earlier row may have left on the view and
 * model, then runs the step for the row's state. Tuning comes through Settings(), which follows
 * the model's enraged flag. Death stops the behaviour as well, since that object runs tasks of its
 * own.
 */
#include "game/enemies/bosses/king_of_the_apes/boss_dungeon_king_of_the_apes_presenter.h"

#include "base/inject/container.h"
#include "base/random/i_random.h"
#include "base/tasks/waits.h"
#include "game/enemies/bosses/boss_steps.h"
#include "game/enemies/bosses/king_of_the_apes/boss_king_of_apes_behaviour.h"
#include "game/enemies/bosses/king_of_the_apes/enemy_boss_king_of_the_apes_view.h"
#include "game/enemies/i_enemy_model.h"
#include "game/localisation/script_localization.h"
#include "game/meta/chapters/backgrounds/level_background_views.h"

#include <stdexcept>

namespace brackwold {

namespace {

using Animations = EnemyBossKingOfTheApesView::Animations;

} // namespace

// The behaviour is created from _container and _ape, so both must stay declared before _behaviour.
BossDungeonKingOfTheApesPresenter::BossDungeonKingOfTheApesPresenter(const EnemyBossSpawn& boss,
                                                                     const BossDungeonKingOfTheApesSettings& settings)
    : PhasedBossDungeonPresenter(boss, settings.Phases, settings.RegularSettings.BossStats),
      _settings(settings),
      _ape(dynamic_cast<EnemyBossKingOfTheApesView&>(boss.View)),
      _behaviour(_container.CreateIn<BossKingOfApesBehaviour>(boss.Model, _ape, boss.Model)) {
    Play(Animations::Idle);
}

const EnemyBossKingOfTheApesSettings& BossDungeonKingOfTheApesPresenter::Settings() const {
    return Model().IsEnraged() ? _settings.EnragedSettings : _settings.RegularSettings;
}

Task<> BossDungeonKingOfTheApesPresenter::PlayRow(const Row* row) {
    _ape.SetEnraged(row->Enraged);
    // A row that was cut short may not have reached its own clean-up, so stun and invulnerability
    // are reset before every step.
    _ape.SetStunned(false);
    Model().SetInvulnerable(false);
    switch (row->State) {
    case State::Idle:
        Play(Animations::Idle);
        co_await Remain();
        break;
    case State::Jump: co_await JumpStep(); break;
    case State::FollowPlayer:
        co_await AnnounceAction(ScriptLocalization::boss_king_of_the_apes_follow_player());
        co_await _behaviour.FollowPlayer(Settings().FollowPlayerDuration);
        break;
    case State::SlappingGround: co_await SlapStep(); break;
    case State::Vulnerable:
        // A row's own duration wins when it is above zero: 3 stuns him for 3 seconds, while 0
        // falls back to the shared VulnerableDuration.
        co_await Vulnerable(row->Duration > 0 ? row->Duration : _settings.VulnerableDuration);
        break;
    case State::Die: co_await Remain(); break;
    case State::ShotCoconut:
        co_await AnnounceAction(ScriptLocalization::boss_king_of_the_apes_coconut());
        co_await _behaviour.ShootInCone(&Settings().CoconutShotSettings);
        break;
    // A state without a step fails with its number instead of passing as an empty row.
    default: throw std::out_of_range("_state " + std::to_string(static_cast<int>(row->State)));
    }
}

void BossDungeonKingOfTheApesPresenter::OnDeath() {
    _state = State::Die;
    _ape.SetEnraged(false);
    _ape.SetStunned(false);
    EnemyBossPresenter::OnDeath();
    // Ends the actions still under way and returns the warning of a jump that has not landed.
    _behaviour.Stop();
}

Task<> BossDungeonKingOfTheApesPresenter::JumpStep() {
    co_await AnnounceAction(ScriptLocalization::boss_king_of_the_apes_jump());
    // The count is read anew before each jump. With 2 regular and 4 enraged jumps, rage that
    // starts during the second jump adds two more. A jump under way keeps the settings it was
    // given.
    for (int jump = 0; jump < Settings().NumberOfJumps; ++jump)
        co_await _behaviour.PerformJumpAttack(&Settings().JumpAttackSettings, &Settings().BananaShotSettings);
}

Task<> BossDungeonKingOfTheApesPresenter::SlapStep() {
    // Held for the whole step, so the slap and the troop come from the same tuning even if his
    // rage changes meanwhile.
    const EnemyBossKingOfTheApesSettings& settings = Settings();
    _ape.SetSlappingGroundSizeAndDamage(settings.SlappingGroundSize, settings.SlappingGroundDamage,
                                        settings.SlappingGroundSlowFactor);
    co_await AnnounceAction(ScriptLocalization::boss_king_of_the_apes_minions());
    // One random spawn point is picked for the whole troop.
    const Reinforcements troop{.Position = _random.Pick(_room.SpawnPoints())->Position(),
                               .Amount = settings.MinionAmount,
                               .Seconds = settings.SummonDuration,
                               .Kind = &settings.MinionSettings,
                               .Drops = &settings.MinionDropSettings};
    // The spawning task sets the length of the step: he slaps the ground until it completes.
    co_await _behaviour.SlappingGround(SpawnReinforcements(&_spawner, troop));
}

Task<> BossDungeonKingOfTheApesPresenter::Vulnerable(float seconds) {
    Play(Animations::Knocked);
    _ape.SetStunned(true);
    // Called after the stun is shown and before the wait, so it covers the whole time that he
    // reels.
    HandleVulnerable(true);
    co_await AwaitSeconds(seconds);
    _ape.SetStunned(false);
    Play(Animations::Idle);
}

} // namespace brackwold
