/*
 * Runs a normal enemy's life between two stays in the pool. Setup joins model, view and attack
 * strategy, frames watch sight and the fuse, and physics steps move the enemy or start its attack.
 * Changes of state go through SwitchState, which drops whatever the old state had running. When
 * the model announces its deactivation, Release hands back the view and then the presenter.
 */
#include "game/enemies/presenters/enemy_presenter.h"

#include "base/log/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/app/audio/i_audio_service.h"
#include "game/enemies/attacks/enemy_attack_strategy_factory.h"
#include "game/enemies/enemy_collection_config.h"
#include "game/enemies/enemy_config.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawn_location_provider.h"
#include "game/enemies/presenters/enemy_presenter_pool.h"
#include "game/enemies/views/enemy_self_destruct_explosion_view.h"
#include "game/enemies/views/enemy_view.h"
#include "game/run/level/i_level_asset_provider.h"
#include "game/run/level/i_level_model.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

namespace {

using enum EnemyStateType;

// Squared, so the chase stops at about 0.32 units.
constexpr float ArrivalDistanceSqr = 0.1f;
/// An attacker that is out of sight for so many seconds keeps its wave from ending.
constexpr float StuckSeconds = 20;

} // namespace

EnemyPresenter::EnemyPresenter(IEnemyModel& model, EnemyPresenterPool& pool) : EnemyPresenterBase(model), _pool(pool) {
    model.OnDeactivate().Subscribe([this] { Release(); }).AddTo(model);
}

void EnemyPresenter::Setup(const EnemyCasting& role, EnemyView& view, IViewPool<EnemyView>& viewPool) {
    const EnemySettings& settings = role.Settings;
    // Identity and elite rank come from the look, strength and effects from the settings. The
    // model is filled first because the view is set up from it below.
    Model().Setup(EnemyId::Normal(role.Look.Type), role.Look.IsElite, settings.Stats, &role.Drops, settings.Effects);
    Model().SetPosition(view.Position());

    SetView(view);
    SetBloodColor(role.Look.BloodColor);
    _viewPool = &viewPool;
    view.Setup(Model());
    // Must match the collider that the view has just enabled. A stale false would leave the
    // collider on for an enemy that starts out of sight, as OnFrame acts on changes only.
    _isTouchable = true;
    view.ApplyPrefabSettings(role.Look, _assets.GetSortingOrder(role.Look.Type));
    view.SetDirectionArrowVisible(settings.IsDirectionalArrowVisible);
    view.SetDirection(_hero.Position() - view.Position());

    // Has to exist before SwitchState, which calls it without a null test.
    _attack = _strategies.Create(settings.AttackType, *this, view);
    SwitchState(settings.AttackType == EnemyAttackType::SelfDestruct ? SelfDestruct : role.InitialState);
    view.SetActive(true);
}

void EnemyPresenter::SwitchState(EnemyStateType state) {
    _state = state;
    // Each state starts its own count, so time out of sight while attacking does not send a chaser
    // back at once.
    _secondsInvisible = 0;
    // The exchange puts the fuse out and tells whether it was lit, so the warning is taken down
    // only if one was shown.
    if (std::exchange(_fuse, std::nullopt))
        View().SetFuseWarning(std::nullopt);
    _attack->Cancel(state);
    if (state == Die)
        View().Die().Forget();
    else if (state == Attack)
        _attack->EnterState();
}

void EnemyPresenter::OnFrame(float seconds) {
    const bool isVisible = View().IsVisible();
    if (std::exchange(_isTouchable, isVisible) != isVisible)
        View().MainCollider().SetEnabled(isVisible);
    _secondsInvisible = isVisible ? 0 : _secondsInvisible + seconds;
    _attack->LateTick();

    switch (_state) {
    case TargetPlayer: ReturnIfLost(); break;
    case SelfDestruct:
        BurnFuse(seconds);
        // An explosion just above has switched to Die and zeroed the unseen time, so this does not
        // move the dying enemy.
        ReturnIfLost();
        break;
    case MoveStraight:
        // One that runs straight out of sight is not brought back: its life ends here without
        // SetDead.
        if (_secondsInvisible > _config.SecondsInvisibleThreshold)
            Model().Deactivate();
        break;
    case Attack: ReportIfStuck(); break;
    default: break;
    }
}

void EnemyPresenter::OnPhysicsStep(float seconds) {
    // The attack gets its step even while the enemy is frozen or stunned; only movement and the
    // start of a new attack are held back.
    _attack->FixedTick();
    if (Model().IsImmobilized())
        return;

    const bool mayAttack = _state == TargetPlayer || _state == SelfDestruct || _state == Idle;
    if (mayAttack && _attack->CanPerformAttack())
        return SwitchState(Attack);

    // Speed times step: 3 units a second over 0.02 seconds moves it 0.06.
    const float distance = Model().MovementSpeed() * seconds;
    switch (_state) {
    case TargetPlayer:
    case SelfDestruct: Chase(distance); break;
    case MoveStraight: View().Move(View().Direction() * distance); break;
    case RunFromPlayer:
        View().Move(_locations.GetDirectionAwayFromPlayer(View().Rigidbody().Position()) * distance *
                    _config.RunAwaySpeedCoefficient);
        break;
    default: break;
    }
}

void EnemyPresenter::Chase(float distance) {
    const Node* taunt = View().TauntTransform();
    const Vec2 way = (taunt ? taunt->Position() : _hero.Position()) - View().Rigidbody().Position();
    // Stopping short keeps the enemy from jittering over its target, and a zero vector from being
    // normalized.
    if (way.LengthSquared() > ArrivalDistanceSqr)
        View().Move(way.Normalized() * distance);
}

void EnemyPresenter::ReturnIfLost() {
    if (_secondsInvisible == 0)
        return;
    const bool isArena = _level.GameMode() == GameMode::Arena;
    if (_secondsInvisible > (isArena ? _config.SecondsInvisibleThresholdArena : _config.SecondsInvisibleThreshold)) {
        View().SetPosition(_locations.GetPosition(EnemySubWaveType::Single, View().VisualBounds()).Position);
        // Without the reset, it would jump to another place each frame until seen.
        _secondsInvisible = 0;
    }
}

void EnemyPresenter::ReportIfStuck() {
    if (_secondsInvisible <= StuckSeconds || _hasLoggedInvisible || _level.WavePhase() != WavePhaseType::FinishThem)
        return;
    _hasLoggedInvisible = true;
    LogError("Enemy is invisible for {} seconds: {} in {}:{}", _secondsInvisible, Model().EnemyId().ToString(),
             _level.GameMode(), _level.CurrentChapter());
}

void EnemyPresenter::BurnFuse(float seconds) {
    // Distance matters only for lighting the fuse. Once lit, it burns on even if the hero walks
    // away, and the warning grows from 0 to 1: with 0.5 of 2 seconds left it shows 0.75.
    if (_fuse) {
        *_fuse -= seconds;
        // Must return here, because Explode clears the fuse that the warning below reads.
        if (*_fuse <= 0)
            return Explode();
    } else if (DistanceSquared(_hero.Position(), View().Position()) < _config.SelfDestructionDistanceSqr) {
        _fuse = _config.SelfDestructionTime;
        _audio.PlaySfx(SfxClipType::SelfDestructWarning);
    } else {
        return;
    }
    // The whole blast is shown, so that a hero who leaves it in time is safe.
    View().SetFuseWarning(_config.SelfDestructionRadius, 1 - *_fuse / _config.SelfDestructionTime);
}

void EnemyPresenter::Explode() {
    Model().SetDead();
    // The blast is a share of the hero's maximum health, not the current: 0.25 of 200 is 50,
    // however wounded the hero is.
    const float damage = _playerHealth.MaxHealth() * _config.SelfDestructionHealthPercentageDamage;
    _explosions->Spawn(View().Position()).Play(&*_explosions, damage, _config.SelfDestructionRadius).Forget();
    _audio.PlaySfx(SfxClipType::MeteorImpact);
    SwitchState(Die);
}

// The attack is cancelled while the view is still this enemy's. The presenter goes back last,
// since the pool may hand it out again from then on.
void EnemyPresenter::Release() {
    _attack->Cancel(Die);
    _viewPool->Despawn(View());
    _pool.Despawn(*this);
}

} // namespace brackwold
