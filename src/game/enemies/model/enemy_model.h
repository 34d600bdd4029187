#pragma once

#include "base/inject/lifecycle.h"
#include "base/reactive/subject.h"
#include "base/tween/tween.h"
#include "game/enemies/enemy_hit_dto.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/model/enemy_damage_rules.h"
#include "game/enemies/model/enemy_scaling.h"
#include "game/powerups/enemy_damaged_event.h"

#include <array>

namespace brackwold {

class ICollectionModel;
class IGameEventsModel;
class IPlayerHealthModel;
class IReaperUltimateDataProvider;
struct EnemyConfig;

/// One enemy's health, speed and afflictions. The status effects are in enemy_model_effects.cpp.
class EnemyModel final : public IEnemyModel, public ITickable, public IDisposable {
public:
    explicit EnemyModel(IDisposer& owner);

    void Setup(brackwold::EnemyId id, bool isElite, const EnemyStatsData& stats, const EnemyDropRateSettings* drops,
               EnemyEffect effects) override;
    void SetBigWaveMultipliers(const EnemyStatMultiplierData& multipliers) override { _bigWave = multipliers; }
    void Deactivate() override;
    void SetDeathSeconds(float seconds) override { _deathSeconds = seconds; }
    void Dispose() override;
    void Tick() override;

    void Add(Disposable item) override { _lifetime.Add(std::move(item)); }
    CancellationToken Token() override { return _lifetime.Token(); }
    bool IsDisposed() const override { return _lifetime.IsDisposed(); }

    brackwold::EnemyId EnemyId() const override { return _life.Id; }
    const EnemyStatsData& Stats() const override { return *_life.Stats; }
    EnemyEffect Effects() const override { return _life.Effects; }
    const EnemyDropRateSettings& DropSettings() const override;
    bool IsElite() const override { return _life.IsElite; }
    bool ShowHealthBar() const override;
    bool IsActive() const override { return _isActive; }
    int ActivationId() const override { return _activationId; }

    float MaxHp() const override { return _life.Scaled.HitPoints; }
    float CurrentHp() const override { return _currentHp; }
    Vec2 Position() const override { return _position; }
    void SetPosition(Vec2 position) override { _position = position; }
    float MovementSpeed() const override;
    float PushbackResistance() const override { return _rules.PushbackResistance(Stats()); }
    float GetAttackDamage() const override;

    void Hit(const EnemyHitDto& hit) override;
    void SetDead() override;

    const EnemyStatusEffect& GetEffect(StatusEffectType type) const override { return _life.Afflictions[Index(type)]; }
    bool HasEffect(StatusEffectType type) const override { return (_life.ActiveEffects & Bit(type)) != 0; }
    void ClearEffect(StatusEffectType type) override;
    void ClearEffects() override;

    bool IsEnraged() const override { return _isEnraged; }
    void SetEnraged(bool isEnraged) override { _isEnraged = isEnraged; }
    void SetVulnerable(bool isVulnerable) override { _life.IsVulnerable = isVulnerable; }
    void SetInvulnerable(bool isInvulnerable) override { _life.IsInvulnerable = isInvulnerable; }

    Observable<EnemyDamagedEvent> OnEnemyDamaged() const override { return _onDamaged; }
    Observable<EnemyDamagedEvent> OnDeath() const override { return _onDeath; }
    Observable<Unit> OnActivate() const override { return _onActivate; }
    Observable<Unit> OnDeactivate() const override { return _onDeactivate; }

private:
    static constexpr std::size_t Index(StatusEffectType type) { return static_cast<std::size_t>(type); }
    static constexpr unsigned Bit(StatusEffectType type) { return 1u << Index(type); }

    /// All that a new life replaces, so that nothing can be left over from the last.
    struct Life {
        /// A bit for each affliction, so that a healthy enemy costs one test a frame.
        unsigned ActiveEffects = 0;
        /// The strongest of the slows that have run together into the present one.
        float SlowFactor = 0;
        brackwold::EnemyId Id;
        bool IsElite = false;
        const EnemyStatsData* Stats = nullptr;
        const EnemyDropRateSettings* Drops = nullptr;
        EnemyEffect Effects = EnemyEffect::None;
        ScaledEnemyStats Scaled;
        float BountyBonus = 0;

        bool IsVulnerable = false;
        bool IsInvulnerable = false;
        bool IsDying = false;
        /// Runs out when the death has lasted, and ends the life. It runs with the tweens, from the frame of the death,
        /// so that a life ends in the same step of the frame as the view's showing of its death.
        Tween Death;
        EnemyHitHistory History;
        std::array<EnemyStatusEffect, static_cast<std::size_t>(StatusEffectType::ClockworkBomb) + 1> Afflictions;
    };

    /// Returns how much health that is worth.
    float LoseHealth(float damage);
    /// After each damage event: the first one that leaves it dead is the kill.
    void MournIfKilled(const EnemyDamagedEvent& event);
    void StartDeathClock();

    void RollEffects(const EnemyHitDto& hit);
    void ApplyEffect(const StatusEffectDto& effect, DamageSourceType source, WeaponId weapon);
    void AdvanceEffect(StatusEffectType type, float seconds);
    void ExpireEffect(StatusEffectType type);
    void RemoveEffect(StatusEffectType type);
    void DealEffectDamage(const EnemyStatusEffect& effect, float damage);
    void PublishBombExplosion(float damage);
    /// A model ticks only while it is active and afflicted.
    void RefreshTicking() const { _ticking.SetAwake(_isActive && _life.ActiveEffects != 0); }

    // What each frame and step reads lies together, at the front: the speed too, with what it needs.
    const EnemyConfig& _config = Inject();
    IReaperUltimateDataProvider& _reaper = Inject();
    bool _isActive = false;
    bool _isEnraged = false;
    int _activationId = 0;
    float _currentHp = 0;
    Vec2 _position;
    Life _life;

    const EnemyScaling& _scaling = Inject();
    EnemyDamageRules& _rules = Inject();
    IGameEventsModel& _events = Inject();
    ILevelModel& _level = Inject();
    IPlayerHealthModel& _playerHealth = Inject();
    ICollectionModel& _collection = Inject();
    IRandom& _random = Inject();
    EnemyStatMultiplierData _bigWave;
    /// A normal enemy's, until its presenter gives its view's.
    float _deathSeconds = 1;
    Subject<EnemyDamagedEvent> _onDamaged;
    Subject<EnemyDamagedEvent> _onDeath;
    Subject<Unit> _onActivate;
    Subject<Unit> _onDeactivate;
    Disposer _lifetime;
    TickSlot _ticking;
};

} // namespace brackwold
