/*
 * Gives the mega wheel its own settings, schedule, theme, config and savegame types on top of the
 * shared wheel records, adding little beyond the wheel's face.
 */
#pragma once

#include "game/online/schedule/schedule_override.h"
#include "game/shop/wheels/common/lucky_wheel_persistence_base.h"
#include "game/shop/wheels/common/lucky_wheel_records.h"

namespace brackwold {

struct LuckyWheelMegaSettings : LuckyWheelBaseSettings {
    DERIVED_RECORD(LuckyWheelMegaSettings, LuckyWheelBaseSettings);
};

using LuckyWheelMegaScheduleConfig = LuckyWheelBaseScheduleConfig<LuckyWheelMegaSettings>;

/// A theme's artwork with the face of the mega wheel.
struct LuckyWheelMegaThemeConfig : LuckyWheelBaseThemeConfig {
    SpriteRef WheelSprite;
    DERIVED_RECORD(LuckyWheelMegaThemeConfig, LuckyWheelBaseThemeConfig, WheelSprite);
};

struct LuckyWheelMegaConfig {
    std::vector<LuckyWheelMegaThemeConfig> ThemeConfigs;
    // One day, 24 times 3600 seconds, unless the config sets another value.
    int EndingSoonTimeInSeconds = 86400;
    RECORD(LuckyWheelMegaConfig, Required(ThemeConfigs), EndingSoonTimeInSeconds);

    // Searches ThemeConfigs through the shared lookup, which is handed LogMissingTheme for a theme
    // without an entry.
    const LuckyWheelMegaThemeConfig& GetThemeConfig(LuckyWheelTheme theme) const {
        return FindThemeConfig(ThemeConfigs, theme, LogMissingTheme);
    }
};

using ILuckyWheelMegaConfig = LuckyWheelMegaConfig;
using LuckyWheelMegaScheduleSource = IOverrideableConfigBase<LuckyWheelMegaScheduleConfig>;

struct LuckyWheelMegaSavegame : LuckyWheelBaseSavegame {
    static constexpr const char* SectionKey = "LuckyWheelMega";
    DERIVED_RECORD(LuckyWheelMegaSavegame, LuckyWheelBaseSavegame);

    // Builds a fresh savegame whose wheel generator is made from the injected random source.
    static LuckyWheelMegaSavegame Create();
};

} // namespace brackwold
