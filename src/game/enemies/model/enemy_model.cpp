#include "game/enemies/model/enemy_model.h"

#include "game/enemies/enemy_config.h"
#include "game/meta/collection/i_collection_model.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/level/i_level_model.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/ultimates/i_reaper_ultimate_data_provider.h"

#include <utility>

namespace brackwold {

EnemyModel::EnemyModel(IDisposer& owner) : _lifetime(owner) {
    Tickables& tickables = Inject();
    _ticking = tickables.Add(*this);
    _ticking.AddTo(_lifetime);
    RefreshTicking();
}

void EnemyModel::Setup(brackwold::EnemyId id, bool isElite, const EnemyStatsData& stats,
                       const EnemyDropRateSettings* drops, EnemyEffect effects) {
    _life.Death.Kill();
    _life = {.Id = id,
             .IsElite = isElite,
             .Stats = &stats,
             .Drops = drops,
             .Effects = effects,
             .Scaled = _scaling.Scale(stats, _bigWave),
             .BountyBonus = _collection.GetBonusDamageAgainstEnemy(id)};
    _currentHp = MaxHp();
    _isEnraged = false;
    _isActive = true;
    RefreshTicking();
    _onActivate.OnNext();
}

void EnemyModel::Deactivate() {
    if (!_isActive)
        return;
    _life.Death.Kill();
    _isActive = false;
    ++_activationId;
    RefreshTicking();
    _onDeactivate.OnNext();
    _events.OnEnemyDespawned().OnNext(this);
}

void EnemyModel::Dispose() {
    Deactivate();
    _lifetime.Dispose();
}

const EnemyDropRateSettings& EnemyModel::DropSettings() const {
    return _life.Drops ? *_life.Drops : EnemyDropRateSettings::Empty();
}

bool EnemyModel::ShowHealthBar() const {
    return IsElite() && _level.GameMode() != GameMode::GuildMission;
}

float EnemyModel::MovementSpeed() const {
    if (IsImmobilized())
        return 0;
    const float speed =
        _life.Scaled.MovementSpeed + (_reaper.IsUltimateActive() ? _reaper.GetAttractionForce(*this) : 0);
    if (IsSlowed())
        return speed * (1 - _life.SlowFactor);
    return _isEnraged ? speed * _config.EnragedMovementSpeedMultiplier : speed;
}

float EnemyModel::GetAttackDamage() const {
    const float damage = Stats().DmgIsPercentage ? _playerHealth.MaxHealth() * Stats().DamagePercentage
                                                 : _life.Scaled.DamagePerSecond * _config.AttackRate;
    return damage * _rules.EnemyDamageFactor() * (_isEnraged ? _config.EnragedDamageMultiplier : 1);
}

void EnemyModel::Hit(const EnemyHitDto& hit) {
    if (!_isActive || IsDead() || _life.IsInvulnerable || !_level.WaveInProgress())
        return;

    EnemyDamagedEvent event = _rules.Resolve(hit, *this, _life.History);
    event.Damage *= (1 + _life.BountyBonus) * (_life.IsVulnerable ? _config.VulnerableDamageMultiplier : 1);
    event.ActualDamageDealt = LoseHealth(event.Damage);

    if (!IsFrozen())
        _life.History.HitsWhileFrozen = 0;
    RollEffects(hit);
    ++_life.History.Hits;
    if (IsFrozen())
        ++_life.History.HitsWhileFrozen;

    // Decided here, because a listener may land the killing hit itself, which then sets the bomb off.
    const bool setsOffBomb = IsDead() && IsClockworkBombed();
    const float bombDamage = GetEffect(StatusEffectType::ClockworkBomb).LastEffect.Damage;
    _onDamaged.OnNext(event);
    MournIfKilled(event);
    _events.OnEnemyDamaged().OnNext(event);
    if (setsOffBomb)
        PublishBombExplosion(bombDamage);
}

void EnemyModel::SetDead() {
    _currentHp = 0;
    if (_isActive && !std::exchange(_life.IsDying, true))
        StartDeathClock();
}

void EnemyModel::MournIfKilled(const EnemyDamagedEvent& event) {
    // A listener to the damage may have ended the life, or set it dead without a kill.
    if (!_isActive || !IsDead() || _life.IsDying)
        return;
    _life.IsDying = true;
    // The presenter that shows the death moves the model to where its view is seen to fall, which is the kill's
    // place; the model itself stays where its body is, as the next physics step would have it anyway.
    const Vec2 body = _position;
    _onDeath.OnNext(event);
    const Vec2 seen = std::exchange(_position, body);
    // Once the death is on show, so that the life ends right after the showing of it, in the same step of the frame.
    if (_isActive)
        StartDeathClock();
    _events.OnEnemyDied().OnNext(
        {.Position = seen, .EnemyModel = this, .DamagedEvent = event, .GameMode = _level.GameMode()});
}

void EnemyModel::StartDeathClock() {
    _life.Death = Tween::DelayedCall(_deathSeconds, [this] { Deactivate(); }).AddTo(_lifetime);
}

float EnemyModel::LoseHealth(float damage) {
    const float dealt = std::min(_currentHp, damage);
    // The boss of the boss event is there to be scored on, and never falls.
    if (!EnemyId().IsBoss() || _level.GameMode() != GameMode::BossEvent)
        _currentHp -= dealt;
    return dealt;
}

} // namespace brackwold
