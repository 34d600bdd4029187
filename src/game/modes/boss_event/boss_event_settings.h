#pragma once

#include "engine/assets/config_ref.h"
#include "game/enemies/enemy_normal_type.h"
#include "game/meta/chapters/backgrounds/level_background_config.h"
#include "game/meta/chapters/chapter_data.h"
#include "game/run/modifiers/modifier_settings.h"

namespace brackwold {

/// One scheduled boss event.
struct BossEventSettings {
    int Id = 0;
    EnemyBossType BossType{};
    brackwold::ChapterData ChapterData;
    ConfigRef<LevelBackgroundConfig> BossDungeonBackground;
    SerializedModifierSettings Modifiers;
};

} // namespace brackwold
