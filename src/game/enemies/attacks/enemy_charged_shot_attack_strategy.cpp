/*
 * Pins the enemy, grows an aim line that turns with the hero, locks it, waits, and then fires a
 * single shot along it. The view's direction carries the aim from the charging phase to the shot.
 * The base class starts the coroutine and calls Restore when the attack ends or is cancelled,
 * while a shot already fired flies on by itself.
 */
#include "game/enemies/attacks/enemy_charged_shot_attack_strategy.h"

#include "base/tasks/waits.h"
#include "base/tween/ease.h"
#include "engine/physics/body.h"
#include "game/enemies/attacks/enemy_aim_line_view.h"
#include "game/enemies/attacks/enemy_attack_config.h"
#include "game/enemies/attacks/enemy_attack_shot_project_view.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/presenters/i_enemy_presenter.h"
#include "game/enemies/views/enemy_view.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

EnemyChargedShotAttackStrategy::EnemyChargedShotAttackStrategy(EnemyAttackType, IEnemyPresenter& presenter,
                                                               EnemyView& view)
    : EnemyCooldownAttackStrategy(presenter, view, AttackConfig().ChargedShotLine.Radius,
                                  AttackConfig().ChargedShotLine.Cooldown) {}

Task<> EnemyChargedShotAttackStrategy::Attack() {
    const ChargedShotLineSettings& settings = _config.ChargedShotLine;
    _view.SetPinned(true);
    _view.SetWarningCircleVisible(true);
    _view.SetAnimation(EnemyAnimationType::None);
    const Vec2 origin = _view.Rigidbody().Position();
    // Measured once, so the line keeps turning towards a moving hero but its full length stays
    // that of the first moment.
    const float reach = Distance(origin, _hero.Position());

    // The line is tied to this local, so it goes when the coroutine returns or is destroyed, and
    // Restore need not deal with it.
    Disposer lease;
    EnemyAimLineView& line = _lines.Spawn(lease, origin);
    co_await Animate(settings.ChargeDuration, [&](float share) {
        _view.SetDirection(_hero.Position() - origin);
        // OutQuad grows fast at first: with a reach of 8, half the time gives 0.75 of it, a line
        // of 6.
        line.Aim(_view.Direction() * (reach * Eased(Ease::OutQuad, share)), settings.LineWidth);
    });
    line.Lock();
    co_await AwaitSeconds(settings.ShootDelay);
    // The delay above runs on while the enemy is immobilized; only the shot is held back until it
    // is free.
    co_await _presenter.WaitIfImmobilized();

    Fire(origin);
    co_await AwaitSeconds(settings.MoveDelay);
    co_await _presenter.WaitIfImmobilized();
    _view.SetAnimation(EnemyAnimationType::Walk);
}

void EnemyChargedShotAttackStrategy::Fire(Vec2 origin) {
    const EnemyShot shot{.Sprite = _config.GetEnemyShootProjectile(_presenter.Model().EnemyId().GetNormalEnemyType()),
                         .Direction = _view.Direction(),
                         .Speed = _config.ChargedShotLine.Speed};
    _projectiles.Spawn(origin).MoveTowards(shot, &_projectiles).Forget();
}

void EnemyChargedShotAttackStrategy::Restore() {
    _view.SetWarningCircleVisible(false);
    _view.SetPinned(false);
}

} // namespace brackwold
