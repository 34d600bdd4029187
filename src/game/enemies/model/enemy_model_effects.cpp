/*
 * Turns the status effects of a hit into lasting afflictions and plays them out over time. Each
 * type has one record: a passed roll starts it or merges into it, Tick counts it down, and the
 * damage it deals goes out as events before the kill is decided. The ActiveEffects bits and the
 * records change together, and each such change refreshes ticking, so that an unafflicted model
 * sleeps.
 */
#include "base/frame/frame_loop.h"
#include "base/random/i_random.h"
#include "game/enemies/clockwork_time_bomb_explosion_dto.h"
#include "game/enemies/enemy_config.h"
#include "game/enemies/model/enemy_model.h"
#include "game/run/events/i_game_events_model.h"

namespace brackwold {

namespace {

using enum StatusEffectType;

constexpr std::array ApplicationOrder{Freeze, Slow, Poison, Burn, Bleed, Stun, Curse, ClockworkBomb};
// Freeze stands before Slow, so a slow left by a thaw is already advanced in the tick that ended
// the freeze.
constexpr std::array TickOrder{Freeze, Slow, Stun, Poison, Burn, Bleed, Curse, ClockworkBomb};

// The bomb falls under Default, and EnemyPresenterBase::OnDamaged shows blood and plays the hit
// sound for that type alone. Poison, burn and bleed therefore hurt without either.
DamageType DamageTypeOf(StatusEffectType type) {
    switch (type) {
    case Poison: return DamageType::Poison;
    case Burn: return DamageType::Fire;
    case Bleed: return DamageType::Bleeding;
    default: return DamageType::Default;
    }
}

bool IgnoresResistance(StatusEffectType type, DamageSourceType source) {
    return type == Freeze &&
           (source == DamageSourceType::PlayerRevive || source == DamageSourceType::FreezeBreakableItem);
}

} // namespace

void EnemyModel::RollEffects(const EnemyHitDto& hit) {
    for (const StatusEffectType type : ApplicationOrder) {
        const std::optional<StatusEffectDto>& effect = hit.StatusEffectDtos[type];
        if (effect && _random.Proc(effect->EffectChance))
            ApplyEffect(*effect, hit.Source, hit.WeaponId);
    }
}

// Resistance shortens the duration and leaves the damage alone: 0.25 against 4 seconds gives 3,
// and 1 gives 0, which drops the effect.
void EnemyModel::ApplyEffect(const StatusEffectDto& effect, DamageSourceType source, WeaponId weapon) {
    const StatusEffectType type = effect.Type;
    const float resistance = IgnoresResistance(type, source) ? 0 : _rules.Resistance(Stats(), type);
    const float seconds = (1 - resistance) * effect.Duration;
    // A second bomb is refused rather than merged, so it cannot put off the explosion of the
    // first.
    if (seconds <= 0 || (HasDamage(type) && effect.Damage <= 0) || (type == ClockworkBomb && IsClockworkBombed()))
        return;

    EnemyStatusEffect& record = _life.Afflictions[Index(type)];
    // Only a fresh record gets the first wait. Were it set on each application, quick hits would
    // push the next tick away for ever.
    if (!record.IsActive && type != Burn)
        record.TimeToNextTick = effect.Cooldown;
    if (HasDamage(type))
        record.Damage = std::max(record.Damage, effect.Damage);
    if (type == Slow)
        _life.SlowFactor = Clamp01(std::max(_life.SlowFactor, effect.Multiplier));
    // Durations do not add up: 2 seconds left and 3 new ones make 3, while 5 left stay 5.
    record.SecondsRemaining = std::max(record.SecondsRemaining, seconds);
    // The latest application takes the credit and sets the next cooldown, even if the damage kept
    // above came from an earlier, stronger one.
    record.LastSource = source;
    record.LastWeaponId = weapon;
    record.LastEffect = effect;
    record.IsActive = true;
    _life.ActiveEffects |= Bit(type);
    RefreshTicking();
    _events.OnEnemyStatusEffectApplied().OnNext(type);
}

void EnemyModel::Tick() {
    if (_life.ActiveEffects == 0 || !_isActive)
        return;
    // While the game is paused, a tick that is due must wait as well.
    const float seconds = FrameLoop::Current().DeltaTime();
    // The tests are repeated for each type because an earlier one may have killed the enemy or
    // started another effect within this loop.
    for (const StatusEffectType type : TickOrder) {
        if (seconds > 0 && HasEffect(type) && !IsDead())
            AdvanceEffect(type, seconds);
    }
}

void EnemyModel::AdvanceEffect(StatusEffectType type, float seconds) {
    EnemyStatusEffect& record = _life.Afflictions[Index(type)];
    record.SecondsRemaining -= seconds;
    record.TimeToNextTick -= seconds;
    // Expiry goes first, so a tick due at the very end is not dealt: 3 seconds with a cooldown of
    // 1 hurt at about 1 and 2, not at 3.
    if (record.SecondsRemaining <= 0) {
        ExpireEffect(type);
    } else if (record.Damage > 0 && record.TimeToNextTick <= 0) {
        // A long frame deals one tick at most, and the time it overran is not carried over.
        record.TimeToNextTick = record.LastEffect.Cooldown;
        DealEffectDamage(record, record.Damage);
    }
}

void EnemyModel::ExpireEffect(StatusEffectType type) {
    // This has to be a copy, since RemoveEffect resets the record that GetEffect refers to.
    const EnemyStatusEffect expired = GetEffect(type);
    RemoveEffect(type);
    if (type == ClockworkBomb) {
        // The explosion is published even if the enemy is invulnerable; only its own share of the
        // damage is then withheld.
        PublishBombExplosion(expired.LastEffect.Damage);
        DealEffectDamage(expired, expired.LastEffect.Damage);
    } else if (type == Freeze) {
        if (const std::optional<float> factor = _rules.ThawSlowFactor())
            ApplyEffect(StatusEffectDto::Slow(_config.ThawSlowDuration, *factor), {}, {});
    }
}

void EnemyModel::RemoveEffect(StatusEffectType type) {
    _life.Afflictions[Index(type)] = {};
    _life.ActiveEffects &= ~Bit(type);
    RefreshTicking();
    // Without this, a later slow of 0.3 would inherit the 0.6 of one that has ended.
    if (type == Slow)
        _life.SlowFactor = 0;
}

void EnemyModel::DealEffectDamage(const EnemyStatusEffect& effect, float damage) {
    if (damage <= 0 || IsDead() || _life.IsInvulnerable)
        return;
    // What an effect deals later is not a primary hit of the weapon, so it is reported as
    // secondary.
    const bool wasPrimary = effect.LastSource == DamageSourceType::WeaponPrimary;
    const EnemyDamagedEvent event{.Source = wasPrimary ? DamageSourceType::WeaponSecondary : effect.LastSource,
                                  .WeaponId = effect.LastWeaponId,
                                  .DamageType = DamageTypeOf(effect.LastEffect.Type),
                                  .Damage = damage,
                                  .ActualDamageDealt = LoseHealth(damage),
                                  .Enemy = EnemyId()};
    _events.OnEnemyDamaged().OnNext(event);
    _onDamaged.OnNext(event);
    MournIfKilled(event);
}

void EnemyModel::PublishBombExplosion(float damage) {
    _events.OnClockworkMageTimeBombExplosion().OnNext({_position, damage});
}

// The bomb is taken off at once, because expiring would set it off. Others stay active until the
// next running tick expires them, so a cleared freeze can still leave its thaw slow.
void EnemyModel::ClearEffect(StatusEffectType type) {
    if (type == ClockworkBomb)
        RemoveEffect(type);
    else
        _life.Afflictions[Index(type)].SecondsRemaining = 0;
}

void EnemyModel::ClearEffects() {
    for (const StatusEffectType type : TickOrder)
        ClearEffect(type);
}

} // namespace brackwold
