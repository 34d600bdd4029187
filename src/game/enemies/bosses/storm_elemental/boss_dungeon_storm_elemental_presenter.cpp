/*
 * Plays the storm elemental's phases row by row: idling, two kinds of attack, a leap through a
 * portal, weakness and death. Attacks run as a loop beside a timer, which cancels the loop when
 * the row's time is up. The leap is a race between its timer and the portal's health, which shots
 * reduce through a subscription made in the constructor. `_state` and `_teleportHealth` tie these
 * together: the first decides whether shots at the portal count, the second tells the waiting leap
 * that the portal has broken.
 */
#include "game/enemies/bosses/storm_elemental/boss_dungeon_storm_elemental_presenter.h"

#include "base/random/i_random.h"
#include "base/tasks/waits.h"
#include "game/enemies/bosses/storm_elemental/enemy_boss_storm_elemental_views.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/views/custom_damageable_view.h"
#include "game/localisation/script_localization.h"
#include "game/meta/chapters/backgrounds/level_background_views.h"
#include "game/meta/chapters/i_chapter_scaling_model.h"
#include "game/powerups/shoot_dto.h"
#include "game/run/level/i_level_model.h"
#include "game/run/pickups/i_enemy_drop_item_spawner.h"
#include "game/run/player/i_player_hero.h"

#include <cmath>
#include <stdexcept>

namespace brackwold {

namespace {

using Animations = EnemyBossStormElementalView::Animations;

constexpr float MillisecondsPerSecond = 1000;
/// Units round the portal that its experience may fall in.
constexpr float XpScatter = 3;
/// A room without a checkpoint far enough away is refused by the content check; should one come all the same, the
/// leap goes to the farthest after so many draws.
constexpr int DestinationDraws = 32;
constexpr Color Vapour = Color::FromRgb(0xa8e8ff);

} // namespace

BossDungeonStormElementalPresenter::BossDungeonStormElementalPresenter(
    const EnemyBossSpawn& boss, const BossDungeonStormElementalSettings& settings)
    : PhasedBossDungeonPresenter(boss, settings.Phases, settings.BossStats),
      _settings(settings),
      _elemental(dynamic_cast<EnemyBossStormElementalView&>(boss.View)),
      _arms(_container, _elemental, boss.Model) {
    SetBloodColor(Vapour);
    _elemental.FreezePosition();
    Play(Animations::Idle);
    SetUpPortal();
}

// Subscribed once for the whole fight, since the same portal is used for each leap; the filter
// drops shots outside the teleport state. The subscription ends with the model.
void BossDungeonStormElementalPresenter::SetUpPortal() {
    _arms.Portal()
        .Target->OnDamage()
        .Filter([this](const ShootDto&) { return _state == State::Teleport; })
        .Subscribe([this](const ShootDto& shot) { OnTeleportDamaged(shot); })
        .AddTo(Model());
}

// Resets shield, stun, rage and invulnerability before the row starts, so nothing the previous row
// switched on carries over. `TeleportBehaviour` then turns on again what it needs.
Task<> BossDungeonStormElementalPresenter::PlayRow(const Row* row) {
    _elemental.SetEnraged(row->Enraged);
    _elemental.SetShield(false);
    _elemental.SetStunned(false);
    Model().SetInvulnerable(false);
    // The elemental never walks, and only leaps.
    _elemental.FreezePosition();
    switch (row->State) {
    case State::Idle:
        Play(Animations::Idle);
        co_await Remain();
        break;
    case State::WhirlwindAttack: co_await WhirlwindBehaviour(row->Duration); break;
    case State::LightningStrikeAttack: co_await LightningStrikeBehaviour(row->Duration); break;
    case State::Teleport: co_await TeleportBehaviour(row->Duration); break;
    // Weakness comes only from a broken portal.
    case State::Vulnerable: co_await Remain(); break;
    case State::Die:
        Die();
        co_await Remain();
        break;
    default: throw std::out_of_range("_state " + std::to_string(static_cast<int>(row->State)));
    }
}

// The state is set first, so the portal's filter already rejects shots while the rest of the death
// runs.
void BossDungeonStormElementalPresenter::OnDeath() {
    _state = State::Die;
    Die();
    EnemyBossPresenter::OnDeath();
}

Task<> BossDungeonStormElementalPresenter::WhirlwindBehaviour(float seconds) {
    return AttackBehaviour(ScriptLocalization::whirlwind(), seconds);
}

Task<> BossDungeonStormElementalPresenter::LightningStrikeBehaviour(float seconds) {
    return AttackBehaviour(ScriptLocalization::lightning_strike(), seconds);
}

// The announcement is awaited first, so `seconds` covers the attack alone. The loop is forgotten
// and the timer awaited; cancelling stops further attacks, but whirlwinds and strikes already sent
// finish by themselves.
Task<> BossDungeonStormElementalPresenter::AttackBehaviour(std::string announcement, float seconds) {
    co_await AnnounceAction(std::move(announcement));
    CancellationTokenSource step;
    Attack(_state, step.Token()).Forget();
    co_await AwaitSeconds(seconds);
    step.Cancel();
}

// Takes the attack and the token by value, because the loop can outlast its caller: cancelling
// does not cut a delay short, it is noticed at the next check. The attack also stays the same if
// `_state` changes meanwhile.
Task<> BossDungeonStormElementalPresenter::Attack(State attack, CancellationToken step) {
    while (!step.IsCancellationRequested() && _level.WaveInProgress()) {
        co_await AwaitUntil([this] { return !Model().IsImmobilized(); });
        // The step may have ended while the boss was immobilized, so the token is checked again
        // before attacking.
        if (step.IsCancellationRequested())
            co_return;
        Play(Animations::Attack);
        if (attack == State::WhirlwindAttack) {
            // Aimed at where the hero stands now. It is not awaited, so the random delay alone
            // sets the pace.
            _arms.SendWhirlwind(_hero.Position(), _settings.WhirlwindSpeed, RagingPercentage(_settings.WhirlwindDamage))
                .Forget();
            co_await AwaitSeconds(
                _random.Range(_settings.WhirlwindSpawnDelayRange.Min, _settings.WhirlwindSpawnDelayRange.Max));
        } else {
            CallLightning().Forget();
            // The setting is an interval in milliseconds despite its name: 800 gives a strike
            // every 0.8 seconds, and a larger value means fewer strikes.
            co_await AwaitSeconds(_settings.LightningStrikeSpeed / MillisecondsPerSecond);
        }
    }
}

// The spot is fixed when the strike is loaded, so the hero can leave it during the warning time.
// The view is collected once the strike has completed.
Task<> BossDungeonStormElementalPresenter::CallLightning() {
    EnemyBossStormElementalLightningStrikeView& strike = _arms.LoadStrike(_hero.Position());
    co_await strike.Strike(RagingPercentage(_settings.LightningStrikeDamage), _settings.LightningStrikeWarningTime);
    _arms.Collect(strike);
}

// Opens a portal at the destination and shields the boss until the time runs out or the portal
// breaks. If it holds, the boss arrives there; if it breaks, the boss stays where it is and is
// stunned for `VulnerableDuration`, whatever time the row had left.
Task<> BossDungeonStormElementalPresenter::TeleportBehaviour(float seconds) {
    Model().SetInvulnerable(true);
    Play(Animations::Teleport);
    // Must come before the wait: a portal broken earlier leaves the health at zero, which would
    // end the wait at once.
    SetTeleportHealth(MaxTeleportHealth());
    const int destination = DrawDestination();
    _arms.Portal().SetPosition(_room.SpawnPoints()[static_cast<std::size_t>(destination)]->Position());
    _arms.Portal().SetActive(true);
    _elemental.SetShield(true);

    const Task<> leap = AwaitSeconds(seconds);
    co_await AwaitUntil([this, leap] { return leap.IsCompleted() || _teleportHealth <= 0; });
    Model().SetInvulnerable(false);
    _elemental.SetShield(false);
    if (_teleportHealth <= 0) {
        co_await Vulnerable(_settings.VulnerableDuration);
        co_return;
    }
    _arms.Portal().SetActive(false);
    _elemental.ArriveAt(_arms.Portal().Position());
    // Remembered as the place from which the next leap's distance is measured. A broken portal
    // skips this, since the boss has not moved.
    _lastPositionIndex = destination;
    Play(Animations::Idle);
}

// Draws checkpoints at random until one is far enough from the last. With distances 0, 3 and 8 and
// a threshold of 5, index 2 alone is accepted; with a threshold of 10 every draw fails and the
// search below returns 2 as the farthest. With fewer than two checkpoints it returns 0, and the
// caller then needs that one to exist.
int BossDungeonStormElementalPresenter::DrawDestination() {
    const std::vector<Node*>& checkpoints = _room.SpawnPoints();
    const int count = static_cast<int>(checkpoints.size());
    if (count < 2)
        return 0;
    // The remainder keeps the remembered index inside the list.
    const Vec2 from = checkpoints[static_cast<std::size_t>(_lastPositionIndex % count)]->Position();
    const auto distance = [&](int index) {
        return (checkpoints[static_cast<std::size_t>(index)]->Position() - from).Length();
    };
    for (int draw = 0; draw < DestinationDraws; ++draw) {
        const int index = _random.Range(0, count);
        if (distance(index) >= _settings.TeleportDistanceThreshold)
            return index;
    }
    int farthest = 0;
    for (int index = 1; index < count; ++index)
        if (distance(index) > distance(farthest))
            farthest = index;
    return farthest;
}

// Once the health is gone further shots return early, so a portal pays out its experience once.
void BossDungeonStormElementalPresenter::OnTeleportDamaged(const ShootDto& shot) {
    if (_teleportHealth <= 0)
        return;
    SetTeleportHealth(_teleportHealth - shot.ProjectileDamage);
    if (_teleportHealth > 0)
        return;
    // Overkill is cut to zero before it is shown: 30 left and a shot of 50 would otherwise put -20
    // on the bar.
    SetTeleportHealth(0);
    SpawnXP();
    _arms.Portal().SetActive(false);
    Model().SetInvulnerable(false);
    // Closes the filter to more shots. The stun itself is started by `TeleportBehaviour`, whose
    // wait ends on the zero health.
    _state = State::Vulnerable;
}

void BossDungeonStormElementalPresenter::SpawnXP() {
    const BossDungeonXpDrops& counts = _settings.PortalXpSpawned;
    const auto spawn = [this](EnemyDropItemType type, float count) {
        // Counts may be fractions and round up: 2.5 gives drops 0, 1 and 2, so three; zero gives
        // none.
        for (int drop = 0; static_cast<float>(drop) < count; ++drop)
            _drops.SpawnPickUp(type, _arms.Portal().Position() + _random.InsideUnitCircle() * XpScatter);
    };
    spawn(EnemyDropItemType::XpSmall, counts.Small);
    spawn(EnemyDropItemType::XpMedium, counts.Medium);
    spawn(EnemyDropItemType::XpLarge, counts.Large);
}

// The invulnerability must already be off, as it is not touched here; both `OnTeleportDamaged` and
// `TeleportBehaviour` clear it beforehand.
Task<> BossDungeonStormElementalPresenter::Vulnerable(float seconds) {
    HandleVulnerable(true);
    Play(Animations::Knockout);
    _elemental.SetStunned(true);
    _elemental.SetShield(false);
    co_await AwaitSeconds(seconds);
    _elemental.SetStunned(false);
    Play(Animations::Idle);
}

// Reached from both `OnDeath` and the death row. It just sets fixed values, so a second call
// changes nothing.
void BossDungeonStormElementalPresenter::Die() {
    _elemental.SetShield(false);
    _elemental.SetStunned(false);
    _arms.Portal().SetActive(false);
    _teleportHealth = 0;
}

// Health changes during a leap go through here, so that the portal's bar follows the number.
void BossDungeonStormElementalPresenter::SetTeleportHealth(float health) {
    _teleportHealth = health;
    _arms.ShowPortalHealth(health, MaxTeleportHealth());
}

// Scales the portal with the chapter like an enemy: a factor of 1.5 on 200 hit points gives 300.
float BossDungeonStormElementalPresenter::MaxTeleportHealth() const {
    return _chapterScaling.EnemyHealthFactor() * _settings.TeleportHitPoints;
}

} // namespace brackwold
