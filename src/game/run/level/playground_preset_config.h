#pragma once

#include "engine/assets/config_ref.h"
#include "game/meta/chapters/backgrounds/level_background_config.h"
#include "game/meta/chapters/chapter_data.h"
#include "game/powerups/tome_id.h"
#include "game/powerups/weapon_id.h"
#include "game/run/modifiers/modifier_settings.h"
#include "game/run/player/hero_id.h"

namespace brackwold {

/// Levels are the number of upgrades, so 0 gives nothing.
struct WeaponPresetSettings {
    brackwold::WeaponId WeaponId{};
    int Level = 1;

    RECORD(WeaponPresetSettings, WeaponId, Level);
};

struct TomePresetSettings {
    brackwold::TomeId TomeId{};
    int Level = 1;

    RECORD(TomePresetSettings, TomeId, Level);
};

/// A level for trying things out. Its wave never ends.
struct PlaygroundPresetConfig {
    /// Without waves, the level and the background are those of chapter 1.
    brackwold::ChapterData ChapterData;
    ConfigRef<LevelBackgroundConfig> Background;
    SerializedModifierSettings Modifiers;
    bool ForceSelectHero = false;
    brackwold::HeroId HeroId = brackwold::HeroId::Warlock;
    EnemyDropRateSettings DropRateSettings;

    bool GodMode = false;
    bool DisableUI = false;
    bool IgnoreLevelUps = false;
    float TimeScale = 1;
    bool DefaultHeroWeapon = true;
    std::vector<WeaponPresetSettings> Weapons;
    std::vector<TomePresetSettings> Tomes;
    /// A kind that the waves do not name stands for their first.
    EnemyNormalType DefaultEnemyId{};
    bool SpawningEnabled = false;
    int MaxEnemyCount = 50;

    RECORD(PlaygroundPresetConfig, ChapterData, Background, Modifiers, ForceSelectHero, HeroId, DropRateSettings,
           GodMode, DisableUI, IgnoreLevelUps, TimeScale, DefaultHeroWeapon, Weapons, Tomes, DefaultEnemyId,
           SpawningEnabled, MaxEnemyCount);
};

struct PlaygroundConfig {
    std::vector<PlaygroundPresetConfig> Presets;

    RECORD(PlaygroundConfig, Required(Presets));

    const PlaygroundPresetConfig& Preset() const { return Presets.at(0); }
};

using IPlaygroundConfig = PlaygroundConfig;

} // namespace brackwold
