#pragma once

#include "base/random/ranges.h"
#include "game/enemies/bosses/enemy_boss_presenter.h"
#include "game/enemies/bosses/enemy_boss_settings.h"
#include "game/enemies/bosses/storm_elemental/storm_attack_picker.h"
#include "game/enemies/bosses/storm_elemental/storm_elemental_arms.h"

namespace brackwold {

class EnemyBossStormElementalView;

/// One level of the storm elemental. Times are seconds, and damage is a share of the hero's full health.
struct EnemyBossStormElementalSettings : EnemyBossSettings {
    float TeleportTimeAnticipation = 0;
    /// The portal's health, as a share of the boss's.
    float TeleportHealthPercentage = 0;
    FloatRange IdlePhaseRange;
    float KnockOutDuration = 0;

    float WhirlwindDamage = 0;
    float WhirlwindSpeed = 0;
    FloatRange WhirlwindSpawnDelayRange;
    FloatRange WhirlwindPhaseRange;

    float LightningStrikeWarningTime = 0;
    float LightningStrikeDamage = 0;
    /// Milliseconds from one strike to the next.
    float LightningStrikeSpeed = 0;
    FloatRange LightningStrikePhaseRange;

    DERIVED_RECORD(EnemyBossStormElementalSettings, EnemyBossSettings, TeleportTimeAnticipation,
                   TeleportHealthPercentage, IdlePhaseRange, KnockOutDuration, WhirlwindDamage, WhirlwindSpeed,
                   WhirlwindSpawnDelayRange, WhirlwindPhaseRange, LightningStrikeWarningTime, LightningStrikeDamage,
                   LightningStrikeSpeed, LightningStrikePhaseRange);
};

/// The storm elemental sends whirlwinds or lightning for a while, and then leaps through a portal. Until it has, it
/// cannot be hurt; but breaking the portal in time knocks it out.
class EnemyBossStormElementalPresenter final : public EnemyBossPresenter {
public:
    EnemyBossStormElementalPresenter(const EnemyBossSpawn& boss, const EnemyBossStormElementalSettings& settings);

private:
    Task<> Cycle() override;
    void OnDeath() override;
    void SetUpPortal();
    Task<> AttackPhase();
    Task<> Attack(CancellationToken phase);
    Task<> SendWhirlwind();
    Task<> CallLightning();
    /// False if the portal was broken.
    Task<bool> Teleport();
    Task<> KnockOut();
    void SetTeleportHealth(float health);
    float MaxTeleportHealth() const;
    void Announce(const std::string& text, Color color);

    Container& _container = Inject();
    IFloatingTextSpawner& _texts = Inject();
    const EnemyBossStormElementalSettings& _settings;
    EnemyBossStormElementalView& _elemental;
    StormElementalArms _arms;

    StormAttackPicker _picker;
    StormAttack _attack = StormAttack::Whirlwind;
    int _lastPositionIndex = 0;
    float _teleportHealth = 0;
};

} // namespace brackwold
