#pragma once

#include "engine/assets/config_ref.h"
#include "game/meta/chapters/backgrounds/level_background_config.h"
#include "game/meta/chapters/chapter_data.h"
#include "game/run/modifiers/modifier_settings.h"
#include "game/run/player/hero_id.h"

namespace brackwold {

/// A level for trying things out. Its wave never ends.
struct PlaygroundPresetConfig {
    brackwold::ChapterData ChapterData;
    ConfigRef<LevelBackgroundConfig> Background;
    SerializedModifierSettings Modifiers;
    bool ForceSelectHero = false;
    brackwold::HeroId HeroId{};
    EnemyDropRateSettings DropRateSettings;
};

} // namespace brackwold
