#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "base/math/vec2.h"
#include "base/reactive/reactive_property.h"
#include "game/enemies/enemy_effect.h"
#include "game/enemies/enemy_id.h"
#include "game/powerups/status_effect_type.h"

namespace brackwold {

struct EnemyDamagedEvent;
struct EnemyDropRateSettings;
struct EnemyHitDto;
struct EnemyStatsData;
struct EnemyStatMultiplierData;
struct EnemyStatusEffect;

/// The state of one enemy. A model is reused for many lives, and a pointer to it is good for the whole run: compare
/// `ActivationId` to learn whether it is still the same enemy. As a disposer it spans all of its lives.
///
/// The model alone owns a life's end. The hit that takes its last health makes it publish `OnDeath` and the bus's
/// `OnEnemyDied`, once, whether a presenter shows it or not; it then stays dead on the field for `DeathSeconds` and
/// deactivates itself. Presenters and views only show what it did.
class IEnemyModel : public IDisposer {
public:
    /// Begins a life. The stats and drops are kept by reference; without drops it leaves nothing.
    virtual void Setup(brackwold::EnemyId id, bool isElite, const EnemyStatsData& stats,
                       const EnemyDropRateSettings* drops = nullptr, EnemyEffect effects = EnemyEffect::None) = 0;
    /// These count from the next `Setup` on.
    virtual void SetBigWaveMultipliers(const EnemyStatMultiplierData& multipliers) = 0;
    /// Ends the life at once, dead or alive, and takes the enemy off the field.
    virtual void Deactivate() = 0;
    /// How long a dead enemy stays, for its death to be shown: the view's to say. Kept for all later lives.
    virtual void SetDeathSeconds(float seconds) = 0;
    /// Ends the model for good.
    virtual void Dispose() = 0;

    virtual brackwold::EnemyId EnemyId() const = 0;
    virtual const EnemyStatsData& Stats() const = 0;
    virtual EnemyEffect Effects() const = 0;
    virtual const EnemyDropRateSettings& DropSettings() const = 0;
    virtual bool IsElite() const = 0;
    virtual bool ShowHealthBar() const = 0;
    virtual bool IsActive() const = 0;
    /// Goes up at the end of each life.
    virtual int ActivationId() const = 0;

    virtual float MaxHp() const = 0;
    virtual float CurrentHp() const = 0;
    bool IsDead() const { return CurrentHp() <= 0; }
    float HealthFraction() const { return MaxHp() > 0 ? Clamp01(CurrentHp() / MaxHp()) : 0; }

    virtual Vec2 Position() const = 0;
    virtual void SetPosition(Vec2 position) = 0;
    /// Units a second, with everything that slows or hastens it now.
    virtual float MovementSpeed() const = 0;
    virtual float PushbackResistance() const = 0;

    /// The damage of one attack on the hero.
    virtual float GetAttackDamage() const = 0;
    bool CanAttack() const { return !IsFrozen() && !IsDead(); }

    virtual void Hit(const EnemyHitDto& hit) = 0;
    /// Takes all its health, and tells nobody: no kill. The life still ends once its death has lasted.
    virtual void SetDead() = 0;

    virtual const EnemyStatusEffect& GetEffect(StatusEffectType type) const = 0;
    virtual bool HasEffect(StatusEffectType type) const = 0;
    /// The effect runs out in the next frame. A clockwork bomb is defused at once.
    virtual void ClearEffect(StatusEffectType type) = 0;
    virtual void ClearEffects() = 0;
    bool IsFrozen() const { return HasEffect(StatusEffectType::Freeze); }
    bool IsSlowed() const { return HasEffect(StatusEffectType::Slow); }
    bool IsPoisoned() const { return HasEffect(StatusEffectType::Poison); }
    bool IsBurning() const { return HasEffect(StatusEffectType::Burn); }
    bool IsBleeding() const { return HasEffect(StatusEffectType::Bleed); }
    bool IsStunned() const { return HasEffect(StatusEffectType::Stun); }
    bool IsCursed() const { return HasEffect(StatusEffectType::Curse); }
    bool IsClockworkBombed() const { return HasEffect(StatusEffectType::ClockworkBomb); }
    bool IsImmobilized() const { return IsFrozen() || IsStunned(); }

    virtual bool IsEnraged() const = 0;
    virtual void SetEnraged(bool isEnraged) = 0;
    virtual void SetVulnerable(bool isVulnerable) = 0;
    virtual void SetInvulnerable(bool isInvulnerable) = 0;

    virtual Observable<EnemyDamagedEvent> OnEnemyDamaged() const = 0;
    /// Once a life, with the damage that killed it, right after that damage and before the bus hears of the kill.
    virtual Observable<EnemyDamagedEvent> OnDeath() const = 0;
    /// At the start of each life, once it is set up.
    virtual Observable<Unit> OnActivate() const = 0;
    virtual Observable<Unit> OnDeactivate() const = 0;
};

using IEnemyModelFactory = IFactory<IEnemyModel&, IDisposer&>;

} // namespace brackwold
