#pragma once

#include "base/random/ranges.h"
#include "base/records/record.h"
#include "game/enemies/bosses/king_of_the_apes/enemy_boss_king_of_the_apes_settings.h"
#include "game/enemies/enemy_settings.h"
#include "game/run/level/enemy_drop_rate_settings.h"

#include <vector>

namespace brackwold {

NAMED_ENUM(BossDungeonChargeSwingBossState, Idle = 0, Summon = 1, Charge = 2, Die = 3, Attack = 4, Default = 5,
           FollowPlayer = 6, Vulnerable = 7);
NAMED_ENUM(BossDungeonStormElementalMachineState, Idle = 0, WhirlwindAttack = 1, LightningStrikeAttack = 2,
           Teleport = 3, Vulnerable = 4, Die = 5);
NAMED_ENUM(KingOfTheApesState, Idle = 0, Jump = 1, FollowPlayer = 2, SlappingGround = 3, Vulnerable = 4, Die = 5,
           ShotCoconut = 6);
NAMED_ENUM(BossDungeonGoblinMachineState, Idle = 0, FollowPlayer = 1, AttackGatlingGun = 2, AttackRocketVolley = 3,
           GoToSpawn = 4, Shield = 5, Die = 6, Vulnerable = 7, AttackBoth = 8);

/// One row of a boss's cyclic phase list: what it does, whether it rages, and for how many seconds.
template <typename TState>
struct BossPhaseSettings {
    TState State{};
    bool Enraged = false;
    float Duration = 0;
    RECORD(BossPhaseSettings, State, Enraged, Duration);
};

/// The death knight's and the goblin machine's rows take their lengths from the boss's own tuning, so they hold no
/// duration.
template <>
struct BossPhaseSettings<BossDungeonChargeSwingBossState> {
    BossDungeonChargeSwingBossState State{};
    bool Enraged = false;
    RECORD(BossPhaseSettings, State, Enraged);
};

template <>
struct BossPhaseSettings<BossDungeonGoblinMachineState> {
    BossDungeonGoblinMachineState State{};
    bool Enraged = false;
    RECORD(BossPhaseSettings, State, Enraged);
};

/// How one boss fights in an event: its phases, and how long it lies open to hits when a row makes it vulnerable.
template <typename TState>
struct BossDungeonBossSettings {
    /// Seconds of a Vulnerable row that gives none of its own.
    float VulnerableDuration = 4;
    std::vector<BossPhaseSettings<TState>> Phases;
    RECORD(BossDungeonBossSettings, VulnerableDuration, Phases);
};

/// The death knight of an event, a rider who charges, follows, swings and calls up skeletons as his rows say. Times
/// are seconds.
struct BossDungeonChargeSwingSettings : BossDungeonBossSettings<BossDungeonChargeSwingBossState> {
    EnemyStatsData BossStats;
    EnemyDropRateSettings BossDropSettings;
    float FollowPlayerDuration = 0;
    /// Of the wind-up, while he turns to the hero; the gallop itself lasts until he is where the hero stood.
    float ChargeDuration = 0;
    /// Units a second of the gallop.
    float ChargeSpeed = 0;
    /// Of a whole swing, which the sword's hit areas share by AttackColliderPercentages.
    float AttackSwooshDuration = 0;
    float SummonDuration = 0;
    float IdleDuration = 0;
    EnemySettings MinionSettings;
    EnemyDropRateSettings MinionDropSettings;
    /// Skeletons of one summons.
    int AmountOfMinions = 0;
    /// One share of the swing for each hit area of the sword, in the order of the swing.
    std::vector<float> AttackColliderPercentages;
    DERIVED_RECORD(BossDungeonChargeSwingSettings, BossDungeonBossSettings<BossDungeonChargeSwingBossState>,
                   Required(BossStats), BossDropSettings, Required(FollowPlayerDuration), Required(ChargeDuration),
                   Required(ChargeSpeed), Required(AttackSwooshDuration), Required(SummonDuration),
                   Required(IdleDuration), Required(MinionSettings), MinionDropSettings, Required(AmountOfMinions),
                   Required(AttackColliderPercentages));
};

/// How many experience drops of each size fall round a broken portal; a fraction rounds up.
struct BossDungeonXpDrops {
    float Small = 0;
    float Medium = 0;
    float Large = 0;
    RECORD(BossDungeonXpDrops, Small, Medium, Large);
};

/// The storm elemental brings its own tuning to an event: its stats, its portal and its two attacks. Damage is a share
/// of the hero's full health; VulnerableDuration is how long a broken portal leaves it knocked out.
struct BossDungeonStormElementalSettings : BossDungeonBossSettings<BossDungeonStormElementalMachineState> {
    EnemyStatsData BossStats;
    /// Before the run's health factor.
    float TeleportHitPoints = 0;
    /// Units from the checkpoint that it leaves to the one that it makes for, at the least.
    float TeleportDistanceThreshold = 0;
    BossDungeonXpDrops PortalXpSpawned;
    float WhirlwindDamage = 0;
    /// Units a second.
    float WhirlwindSpeed = 0;
    /// Seconds from one whirlwind to the next.
    FloatRange WhirlwindSpawnDelayRange;
    /// Seconds from the warning circle to the strike.
    float LightningStrikeWarningTime = 0;
    float LightningStrikeDamage = 0;
    /// Milliseconds from one strike to the next.
    float LightningStrikeSpeed = 0;
    DERIVED_RECORD(BossDungeonStormElementalSettings, BossDungeonBossSettings<BossDungeonStormElementalMachineState>,
                   Required(BossStats), Required(TeleportHitPoints), Required(TeleportDistanceThreshold),
                   PortalXpSpawned, Required(WhirlwindDamage), Required(WhirlwindSpeed),
                   Required(WhirlwindSpawnDelayRange), Required(LightningStrikeWarningTime),
                   Required(LightningStrikeDamage), Required(LightningStrikeSpeed));
};

/// The King of the Apes brings both of his event tunings in place of a campaign level: the enraged one leads every
/// step that begins in a raging row, and the regular one the rest, his stats included.
struct BossDungeonKingOfTheApesSettings : BossDungeonBossSettings<KingOfTheApesState> {
    EnemyBossKingOfTheApesSettings RegularSettings;
    EnemyBossKingOfTheApesSettings EnragedSettings;
    DERIVED_RECORD(BossDungeonKingOfTheApesSettings, BossDungeonBossSettings<KingOfTheApesState>,
                   Required(RegularSettings), Required(EnragedSettings));
};
/// The goblin machine of an event: it follows the hero, fires its gatling and its rockets, drives home, and shields
/// itself while its goblins fight, as its rows say. Times are seconds; a damage percentage is a share of the hero's
/// full health, before the factor of the health bar and the rage.
struct BossDungeonGoblinMachineSettings : BossDungeonBossSettings<BossDungeonGoblinMachineState> {
    /// Of walking after the hero, once it has stood for FollowPlayerInitialDelay.
    float FollowPlayerDuration = 0;
    float FollowPlayerInitialDelay = 0;
    /// Over which one shield's goblins come out.
    float SummonDuration = 0;
    int MinionAmount = 0;
    float GatlingDelayBetweenShots = 0;
    /// Of aiming before a salvo.
    float GatlingInitialShotDelay = 0;
    int GatlingAmountOfShots = 0;
    /// Units a second.
    float GatlingProjectileSpeed = 0;
    float GatlingGunDamagePercentage = 0;
    int RocketLauncherAmountOfShots = 0;
    float RocketLauncherInitialShotDelay = 0;
    float RocketLauncherDelayBetweenShots = 0;
    float RocketProjectileSpeed = 0;
    /// Of a rocket's flight, after which it explodes where it is.
    float RocketProjectileDuration = 0;
    /// For each second in a rocket's fire.
    float RocketProjectileDamagePercentage = 0;
    float BurningAreaDuration = 0;
    EnemyStatsData BossStats;
    /// The goblins drop nothing: the event drops experience on timers.
    EnemySettings MinionSettings;
    DERIVED_RECORD(BossDungeonGoblinMachineSettings, BossDungeonBossSettings<BossDungeonGoblinMachineState>,
                   Required(FollowPlayerDuration), Required(FollowPlayerInitialDelay), Required(SummonDuration),
                   Required(MinionAmount), Required(GatlingDelayBetweenShots), Required(GatlingInitialShotDelay),
                   Required(GatlingAmountOfShots), Required(GatlingProjectileSpeed),
                   Required(GatlingGunDamagePercentage), Required(RocketLauncherAmountOfShots),
                   Required(RocketLauncherInitialShotDelay), Required(RocketLauncherDelayBetweenShots),
                   Required(RocketProjectileSpeed), Required(RocketProjectileDuration),
                   Required(RocketProjectileDamagePercentage), Required(BurningAreaDuration), Required(BossStats),
                   Required(MinionSettings));
};

} // namespace brackwold
