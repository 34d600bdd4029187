/*
 * Drives one tentacle as an enemy with its own model, from the start of a wave until its own death
 * or the kraken's. Fight alternates idling and striking, while the physics step turns the tentacle
 * towards the hero whenever _isTurning allows it. Both ways of dying end in OnDeath, which stops
 * the tasks and sinks the view.
 */
#include "game/enemies/bosses/kraken/enemy_boss_kraken_tentacle_presenter.h"

#include "base/random/i_random.h"
#include "base/tasks/waits.h"
#include "game/enemies/bosses/kraken/enemy_boss_kraken_settings.h"
#include "game/enemies/bosses/kraken/enemy_boss_kraken_views.h"
#include "game/enemies/enemy_hit_dto.h"
#include "game/enemies/i_enemy_model.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

namespace {

constexpr float StartDelay = 1;
constexpr Color Ink = Color::FromRgb(0x7a4fd0);

} // namespace

EnemyBossKrakenTentaclePresenter::EnemyBossKrakenTentaclePresenter(KrakenTentacleView& view,
                                                                   const EnemyBossKrakenSettings& settings,
                                                                   IEnemyModel& model, const IEnemyModel& kraken)
    : EnemyPresenterBase(model), _tentacle(view), _settings(settings) {
    model.Setup(EnemyId::Custom(), true, settings.TentacleSettings.Stats);
    model.SetPosition(view.Position());
    // Deactivation leads to disposal, and disposal runs the callback that destroys the tentacle's
    // node.
    model.OnDeactivate().Subscribe([&model] { model.Dispose(); }).AddTo(model);

    SetView(view);
    SetBloodColor(Ink);
    view.Setup(model);
    view.FreezePosition();
    view.SetCanvasVisible(true);

    // First keeps later waves from starting a second Fight loop beside this one.
    _events.OnWaveStarted().First().Subscribe([this] { Fight().Forget(); }).AddTo(model);
    // This hears each blow that the kraken takes, and acts on one that leaves it dead.
    kraken.OnEnemyDamaged()
        .Subscribe([this, &kraken] {
            if (kraken.IsDead())
                Perish();
        })
        .AddTo(model);
}

Task<> EnemyBossKrakenTentaclePresenter::Fight() {
    // With an offset of 2, a tentacle begins between 1 and 3 seconds after the wave starts.
    co_await AwaitSeconds(StartDelay + _random.Value() * _settings.TentacleRandomStateOffset);
    while (!Model().IsDead()) {
        _tentacle.SetAnimation(_random.Pick({"spawn", "idle"}));
        co_await AwaitSeconds(_settings.TentacleIdleDuration);
        // The tentacle holds its direction for the whole attack, so the marked lane stays put and
        // the hero can step out of it.
        _isTurning = false;
        co_await _tentacle.Attack(_settings.AttackDuration, _settings.TentacleDamage);
        _isTurning = true;
    }
}

void EnemyBossKrakenTentaclePresenter::OnPhysicsStep(float seconds) {
    // The step's length sets the share of the turn: 0.02 seconds at a RotationSpeed of 3 closes 6%
    // of the gap.
    if (_isTurning && !Model().IsDead())
        _tentacle.FacePlayer(seconds * _settings.RotationSpeed, _hero.Position());
}

void EnemyBossKrakenTentaclePresenter::Perish() {
    Model().Hit({.Source = DamageSourceType::Shockwave, .Damage = Model().CurrentHp()});
    // The rules of damage may weaken the blow or refuse it.
    if (!Model().IsDead()) {
        // When the blow did not kill, the death is set directly and OnDeath is called by hand, so
        // that the tentacle still sinks.
        Model().SetDead();
        OnDeath();
    }
}

void EnemyBossKrakenTentaclePresenter::OnDeath() {
    // The tasks stop first, so that Fight cannot play another clip over the sinking one.
    StopTasks();
    _tentacle.SetCanvasVisible(false);
    _tentacle.Die().Forget();
}

} // namespace brackwold
