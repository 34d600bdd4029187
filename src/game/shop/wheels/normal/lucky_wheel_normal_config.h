#pragma once

#include "engine/scene/template_ref.h"
#include "game/online/schedule/schedule_override.h"
#include "game/shop/wheels/common/lucky_wheel_persistence_base.h"
#include "game/shop/wheels/common/lucky_wheel_records.h"

namespace brackwold {

/// One normal wheel event: the shared settings, the chances of its tokens in runs, and the rare price of a spin.
struct LuckyWheelNormalSettings : LuckyWheelBaseSettings {
    /// Chance that a background slice of a run gets a normal token.
    double NormalSpawnChance = 0;
    double RareSpawnChance = 0;
    /// Rare tokens for one spin; ten times this is the price of ten.
    int PricePerSpinRare = 1;
    DERIVED_RECORD(LuckyWheelNormalSettings, LuckyWheelBaseSettings, NormalSpawnChance, RareSpawnChance,
                   PricePerSpinRare);
};

using LuckyWheelNormalScheduleConfig = LuckyWheelBaseScheduleConfig<LuckyWheelNormalSettings>;

/// A theme's artwork with its two tokens: icons, the crystals' damage states and their names.
struct LuckyWheelNormalThemeConfig : LuckyWheelBaseThemeConfig {
    SpriteRef NormalEventCurrencyIcon;
    SpriteRef RareEventCurrencyIcon;
    std::vector<SpriteRef> NormalInGameBreakable;
    std::vector<SpriteRef> RareInGameBreakable;
    std::string NormalCurrencyLocaKey;
    std::string RareCurrencyLocaKey;
    DERIVED_RECORD(LuckyWheelNormalThemeConfig, LuckyWheelBaseThemeConfig, Required(NormalEventCurrencyIcon),
                   Required(RareEventCurrencyIcon), NormalInGameBreakable, RareInGameBreakable,
                   Required(NormalCurrencyLocaKey), Required(RareCurrencyLocaKey));
};

/// The normal wheel's own tuning; its schedule comes from a bundle.
struct LuckyWheelNormalConfig {
    TemplateRef BreakableItemTemplate;
    std::vector<LuckyWheelNormalThemeConfig> ThemeConfigs;
    /// How long before the end the event hub reminds the player.
    int EndingSoonTimeInSeconds = 86400;
    /// Seconds of one normal spin, turns and blinks; the spin of a batch takes a tenth.
    float SpinDuration = 4;
    int AmountOfSpins = 5;
    float BlinkInterval = 0.2f;
    int BlinkAmount = 3;
    RECORD(LuckyWheelNormalConfig, Required(BreakableItemTemplate), Required(ThemeConfigs), EndingSoonTimeInSeconds,
           SpinDuration, AmountOfSpins, BlinkInterval, BlinkAmount);

    const LuckyWheelNormalThemeConfig& GetThemeConfig(LuckyWheelTheme theme) const {
        return FindThemeConfig(ThemeConfigs, theme, LogMissingTheme);
    }
};

using ILuckyWheelNormalConfig = LuckyWheelNormalConfig;
using LuckyWheelNormalScheduleSource = IOverrideableConfigBase<LuckyWheelNormalScheduleConfig>;

struct LuckyWheelNormalSavegame : LuckyWheelBaseSavegame {
    static constexpr const char* SectionKey = "LuckyWheelNormal";
    /// The last day on which a rare token was picked up in a run.
    DateOnly LastRareSpawnDate;
    DERIVED_RECORD(LuckyWheelNormalSavegame, LuckyWheelBaseSavegame, LastRareSpawnDate);

    static LuckyWheelNormalSavegame Create();
};

} // namespace brackwold
