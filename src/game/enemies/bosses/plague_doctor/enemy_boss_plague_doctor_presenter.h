#pragma once

#include "engine/scene/i_view_pool.h"
#include "game/enemies/bosses/enemy_boss_presenter.h"
#include "game/enemies/bosses/enemy_boss_settings.h"

namespace brackwold {

class Container;
class EnemyBossPlagueDoctorView;
class PlagueDoctorPoisonBottleView;
class PlagueDoctorPoisonDartsView;

/// One level of the plague doctor. Durations are seconds. His clips loop, and he acts once in each loop, so a longer
/// step means more volleys, bottles or rats.
struct EnemyBossPlagueDoctorSettings : EnemyBossSettings {
    float SummonDuration = 0;
    EnemySettings RatSettings;
    int AmountOfRats = 0;
    float ThrowDuration = 0;
    float AttackDuration = 0;
    int PoisonFlasksCount = 0;
    /// A bottle's speed, in units a second.
    float ThrowTime = 0;
    float PoisonDuration = 0;
    float PoisonEffectDamage = 0;
    float ProjectileSpeed = 0;
    /// Darts fly in pairs. A multiple of four spreads them evenly.
    int ProjectileAmount = 0;
    /// A share of the hero's full health.
    float ProjectileDamage = 0;
    float PoisonDartEffectDamage = 0;
    float IdleDuration = 0;
    float RotationSpeed = 0;
    EnemyDropRateSettings MinionDropSettings;
    DERIVED_RECORD(EnemyBossPlagueDoctorSettings, EnemyBossSettings, SummonDuration, RatSettings, AmountOfRats,
                   ThrowDuration, AttackDuration, PoisonFlasksCount, ThrowTime, PoisonDuration, PoisonEffectDamage,
                   ProjectileSpeed, ProjectileAmount, ProjectileDamage, PoisonDartEffectDamage, IdleDuration,
                   RotationSpeed, MinionDropSettings);
};

/// The plague doctor takes turns at running up to scatter darts, and at throwing bottles. After each he calls rats.
class EnemyBossPlagueDoctorPresenter final : public EnemyBossPresenter {
public:
    EnemyBossPlagueDoctorPresenter(const EnemyBossSpawn& boss, const EnemyBossPlagueDoctorSettings& settings);

private:
    Task<> Cycle() override;
    void OnPhysicsStep(float seconds) override;
    void OnDeath() override;
    Task<> Perform(std::string_view clip, float seconds);
    Task<> CallRats();
    void OnAnimationEvent(const std::string& name);
    void ShootDarts();
    void ThrowBottles();
    void SpawnRats();

    Container& _container = Inject();
    const EnemyBossPlagueDoctorSettings& _settings;
    EnemyBossPlagueDoctorView& _doctor;
    IViewPool<PlagueDoctorPoisonBottleView>& _bottles;
    IViewPool<PlagueDoctorPoisonDartsView>& _darts;
    bool _watchesHero = true;
};

} // namespace brackwold
