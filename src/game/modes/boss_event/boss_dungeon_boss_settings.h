#pragma once

#include "base/random/ranges.h"
#include "base/records/record.h"
#include "game/enemies/bosses/king_of_the_apes/enemy_boss_king_of_the_apes_settings.h"
#include "game/enemies/enemy_settings.h"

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

/// How one boss fights in an event, beside the attacks of its campaign tuning at the level that the event's wave
/// names: its phases.
template <typename TState>
struct BossDungeonBossSettings {
    /// Seconds of a Vulnerable row that gives none of its own.
    float VulnerableDuration = 4;
    std::vector<BossPhaseSettings<TState>> Phases;
    RECORD(BossDungeonBossSettings, VulnerableDuration, Phases);
};

using BossDungeonChargeSwingSettings = BossDungeonBossSettings<BossDungeonChargeSwingBossState>;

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
using BossDungeonGoblinMachineSettings = BossDungeonBossSettings<BossDungeonGoblinMachineState>;

} // namespace brackwold
