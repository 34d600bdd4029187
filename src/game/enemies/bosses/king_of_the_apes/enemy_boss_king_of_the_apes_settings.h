#pragma once

#include "game/enemies/attacks/enemy_attack_config.h"
#include "game/enemies/bosses/enemy_boss_settings.h"
#include "game/enemies/bosses/king_of_the_apes/boss_king_of_apes_behaviour.h"

namespace brackwold {

/// One tuning of the King of the Apes: a level of the campaign, or one of an event's two. Durations are seconds.
struct EnemyBossKingOfTheApesSettings : EnemyBossSettings {
    float FollowPlayerDuration = 0;
    int NumberOfJumps = 0;
    EnemyJumpAttackSettings JumpAttackSettings;
    BossKingOfTheApesShotSettings BananaShotSettings;
    BossKingOfTheApesShotSettings CoconutShotSettings;
    /// A radius.
    float SlappingGroundSize = 0;
    /// A share of the hero's full health.
    float SlappingGroundDamage = 0;
    float SlappingGroundSlowFactor = 0;
    int MinionAmount = 0;
    float SummonDuration = 0;
    EnemySettings MinionSettings;
    EnemyDropRateSettings MinionDropSettings;
    DERIVED_RECORD(EnemyBossKingOfTheApesSettings, EnemyBossSettings, FollowPlayerDuration, NumberOfJumps,
                   JumpAttackSettings, BananaShotSettings, CoconutShotSettings, SlappingGroundSize,
                   SlappingGroundDamage, SlappingGroundSlowFactor, MinionAmount, SummonDuration, MinionSettings,
                   MinionDropSettings);
};

} // namespace brackwold
