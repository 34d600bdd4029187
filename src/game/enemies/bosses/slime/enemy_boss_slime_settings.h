#pragma once

#include "base/math/color.h"
#include "engine/scene/template_ref.h"
#include "game/enemies/attacks/enemy_attack_config.h"
#include "game/enemies/bosses/enemy_boss_settings.h"

namespace brackwold {

enum class SlimeBossSize { Tiny, Small, Medium, Large };

struct SlimeBossVariantSettings : EnemyBossSettings {
    /// How many of the next smaller size it splits into.
    int AmountOfSlimesToSpawn = 0;
    /// The large slime's is the boss's own, in the catalogue.
    TemplateRef Template;
    DERIVED_RECORD(SlimeBossVariantSettings, EnemyBossSettings, AmountOfSlimesToSpawn, Template);
};

/// One level of the slime and all that it splits into. Only the large one chases and jumps.
struct EnemyBossSlimeSettings {
    SlimeBossVariantSettings LargeSlimeSettings;
    SlimeBossVariantSettings MediumSlimeSettings;
    SlimeBossVariantSettings SmallSlimeSettings;
    EnemySettings TinySlimeSettings;
    EnemyDropRateSettings TinySlimeDropSettings;
    /// Seconds.
    float FollowPlayerDuration = 0;
    EnemyAttackType AttackType = EnemyAttackType::JumpCircular;
    EnemyJumpAttackSettings Jump;
    Color BloodColor;
    RECORD(EnemyBossSlimeSettings, LargeSlimeSettings, MediumSlimeSettings, SmallSlimeSettings, TinySlimeSettings,
           TinySlimeDropSettings, FollowPlayerDuration, AttackType, Jump, BloodColor);

    /// Throws for `Tiny`, which is an ordinary enemy.
    const SlimeBossVariantSettings& GetSlimeSettings(SlimeBossSize size) const;
    /// Of the whole family, before chapter and wave scale it.
    int TotalHitPoints() const;
};

} // namespace brackwold
