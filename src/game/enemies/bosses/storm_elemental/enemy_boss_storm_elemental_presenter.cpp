/*
 * Plays a round of the storm elemental's fight: an attack phase, then a leap through a portal,
 * then an idle spell or, if the portal broke, a knock-out. The attack for the next round is drawn
 * last, once the attack loop has been cancelled, so `_attack` holds still while that loop reads
 * it. Shots at the portal lower `_teleportHealth` through a subscription made in the constructor,
 * and the leap waits on that same number.
 */
#include "game/enemies/bosses/storm_elemental/enemy_boss_storm_elemental_presenter.h"

#include "base/tasks/waits.h"
#include "game/enemies/bosses/storm_elemental/enemy_boss_storm_elemental_views.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/views/custom_damageable_view.h"
#include "game/localisation/script_localization.h"
#include "game/meta/chapters/backgrounds/level_background_views.h"
#include "game/run/hud/floating_text/i_floating_text_spawner.h"
#include "game/run/level/i_level_model.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

namespace {

using Animations = EnemyBossStormElementalView::Animations;

constexpr float StartDelay = 1;
constexpr float MillisecondsPerSecond = 1000;

constexpr Vec2 AnnouncementOffset{0, 6};
constexpr float AnnouncementShowSeconds = 0.3f;
/// From the announcement to the first attack.
constexpr float AnnouncementSeconds = 1;
constexpr Color AttackColor = Color::FromRgb(0x00ffff);
constexpr Color KnockOutColor = Color::FromRgb(0x00ff00);
constexpr Color Vapour = Color::FromRgb(0xa8e8ff);

} // namespace

// Members are initialised in the order of their declaration, so `_container` and `_elemental` must
// stay declared before `_arms`, which is built from both. A view of another type makes the cast
// throw.
EnemyBossStormElementalPresenter::EnemyBossStormElementalPresenter(const EnemyBossSpawn& boss,
                                                                   const EnemyBossStormElementalSettings& settings)
    : EnemyBossPresenter(boss, settings, StartDelay),
      _settings(settings),
      _elemental(dynamic_cast<EnemyBossStormElementalView&>(boss.View)),
      _arms(_container, _elemental, boss.Model) {
    SetBloodColor(Vapour);
    _elemental.FreezePosition();
    SetUpPortal();
}

void EnemyBossStormElementalPresenter::SetUpPortal() {
    _arms.Portal()
        .Target->OnDamage()
        .Subscribe([this](const ShootDto& shot) { SetTeleportHealth(_teleportHealth - shot.ProjectileDamage); })
        .AddTo(Model());
}

Task<> EnemyBossStormElementalPresenter::Cycle() {
    co_await AttackPhase();
    if (co_await Teleport()) {
        Play(Animations::Idle);
        co_await AwaitSeconds(_settings.IdlePhaseRange.Random(_random));
    } else {
        co_await KnockOut();
    }
    // Draws run from 0 to 99: up to 50 means lightning and 51 or more a whirlwind, before the
    // picker looks for a run. The first round draws nothing and uses the field's initial
    // whirlwind.
    _attack = _picker.Pick(_random.Range(0, StormAttackPicker::DrawCount));
}

void EnemyBossStormElementalPresenter::OnDeath() {
    _arms.Portal().SetActive(false);
    EnemyBossPresenter::OnDeath();
}

Task<> EnemyBossStormElementalPresenter::AttackPhase() {
    const bool isWhirlwind = _attack == StormAttack::Whirlwind;
    Announce(isWhirlwind ? ScriptLocalization::whirlwind() : ScriptLocalization::lightning_strike(), AttackColor);

    const FloatRange length = isWhirlwind ? _settings.WhirlwindPhaseRange : _settings.LightningStrikePhaseRange;
    CancellationTokenSource phase;
    // Runs beside the timer below, so the phase's length also covers the pause after the
    // announcement: of a phase of 5 seconds, about 4 are left for attacks.
    Attack(phase.Token()).Forget();
    co_await AwaitSeconds(length.Random(_random));
    // The loop looks at the token only between attacks. A pause under way still runs out, and
    // whirlwinds or strikes already sent carry on by themselves.
    phase.Cancel();
}

Task<> EnemyBossStormElementalPresenter::Attack(CancellationToken phase) {
    co_await Pause(AnnouncementSeconds);
    while (!phase.IsCancellationRequested() && _level.WaveInProgress()) {
        Play(Animations::Attack);
        if (_attack == StormAttack::Whirlwind) {
            // Not awaited, so the next whirlwind leaves after the spawn delay even while earlier
            // ones are still flying.
            SendWhirlwind().Forget();
            co_await Pause(_settings.WhirlwindSpawnDelayRange.Random(_random));
        } else {
            CallLightning().Forget();
            // The setting is in milliseconds: 1500 gives a pause of 1.5 seconds.
            co_await Pause(_settings.LightningStrikeSpeed / MillisecondsPerSecond);
        }
    }
}

Task<> EnemyBossStormElementalPresenter::SendWhirlwind() {
    co_await _arms.SendWhirlwind(_hero.Position(), _settings.WhirlwindSpeed, _settings.WhirlwindDamage);
}

// The hero's position is read once, when the warning starts, so he can walk out of it. Each call
// holds its own strike and gives it back after the last effect, which lets strikes overlap.
Task<> EnemyBossStormElementalPresenter::CallLightning() {
    EnemyBossStormElementalLightningStrikeView& strike = _arms.LoadStrike(_hero.Position());
    co_await strike.Strike(_settings.LightningStrikeDamage, _settings.LightningStrikeWarningTime);
    _arms.Collect(strike);
}

Task<bool> EnemyBossStormElementalPresenter::Teleport() {
    const int count = static_cast<int>(_room.SpawnPoints().size());
    // Steps on by at least one and less than a full round, so the place it stands at is never
    // drawn. With 4 points and the last at 2, steps of 1 to 3 lead to 3, 0 and 1.
    const int next = (_lastPositionIndex + _random.Range(1, count)) % count;
    _arms.Portal().SetPosition(_room.SpawnPoints()[next]->Position());
    _arms.Portal().SetActive(true);
    // Must come before the wait below: a portal broken earlier left the health at 0 or less, which
    // would end the wait at once.
    SetTeleportHealth(MaxTeleportHealth());
    Play(Animations::Teleport);
    Model().SetInvulnerable(true);
    _elemental.SetShield(true);

    const Task<> anticipation = AwaitSeconds(_settings.TeleportTimeAnticipation);
    co_await AwaitUntil([this, anticipation] { return anticipation.IsCompleted() || _teleportHealth <= 0; });

    Model().SetInvulnerable(false);
    _elemental.SetShield(false);
    _arms.Portal().SetActive(false);
    // Health decides, not the timer, so a portal that breaks just as the time runs out still
    // counts as broken.
    if (_teleportHealth <= 0)
        co_return false;
    _elemental.ArriveAt(_arms.Portal().Position());
    // Changed only after a leap. When the portal breaks, the index keeps naming the place where
    // the elemental still stands.
    _lastPositionIndex = next;
    co_return true;
}

Task<> EnemyBossStormElementalPresenter::KnockOut() {
    Announce(ScriptLocalization::knocked_out(), KnockOutColor);
    Play(Animations::Knockout);
    _elemental.SetStunned(true);
    co_await AwaitSeconds(_settings.KnockOutDuration);
    _elemental.SetStunned(false);
    Play(Animations::Idle);
}

// Filling and damage both go through here, so the bar cannot drift from the number.
void EnemyBossStormElementalPresenter::SetTeleportHealth(float health) {
    _teleportHealth = health;
    _arms.ShowPortalHealth(health, MaxTeleportHealth());
}

float EnemyBossStormElementalPresenter::MaxTeleportHealth() const {
    return Model().MaxHp() * _settings.TeleportHealthPercentage;
}

void EnemyBossStormElementalPresenter::Announce(const std::string& text, Color color) {
    _texts.Spawn(_elemental.Position() + AnnouncementOffset, text, color, AnnouncementShowSeconds);
}

} // namespace brackwold
