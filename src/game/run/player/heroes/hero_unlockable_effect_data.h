#pragma once

#include "base/records/record.h"
#include "engine/render/sprite_ref.h"
#include "game/powerups/effect_data.h"
#include "game/powerups/stat_type.h"

namespace brackwold {

struct EffectsConfig;
struct PowerUpsConfig;

/// How a core skill's value is used: read by the hero's own code, put in place of a stat of the weapon status effects
/// that the same unique effect enables, or put in place of a stat of that unique effect's toggleable effect.
NAMED_ENUM(HeroCoreEffectUsageType, CustomUsage, ReplaceStatusEffectStat, ReplaceToggleableEffectStat);

/// What a hero gains at one level. Those of levels 20, 40 and 80 are core skills, which have levels of their own.
struct HeroUnlockableEffectData {
    static constexpr int UltimateLevel = 80;

    int UnlockLevel = 0;
    /// Once unlocked, it applies whichever hero is played.
    bool IsGlobalEffect = false;
    brackwold::EffectData EffectData;
    float CoreEffectBaseValue = 0;
    float CoreEffectIncreasePerLevel = 0;
    HeroCoreEffectUsageType CoreEffectUsageType = HeroCoreEffectUsageType::CustomUsage;
    /// The stat that the value stands for, which also decides how it is shown.
    StatType CoreEffectStatType = StatType::WeaponDamage;
    bool CoreEffectShowSign = false;
    SpriteRef EffectIcon;

    bool IsCoreEffect() const { return UnlockLevel == 20 || UnlockLevel == 40 || IsUltimate(); }
    bool IsUltimate() const { return UnlockLevel == UltimateLevel; }

    /// These take a skill level, from 1.
    float GetCoreEffectValue(int level) const {
        return CoreEffectBaseValue + CoreEffectIncreasePerLevel * static_cast<float>(level - 1);
    }
    std::string GetCoreEffectValueString(const EffectsConfig& effects, int level) const;
    std::string GetEffectName() const;
    std::string GetEffectDescription(const EffectsConfig& effects, const PowerUpsConfig& powerUps, int level) const;
    /// For a core skill, with its name on a line above.
    std::string GetDescription(const EffectsConfig& effects, const PowerUpsConfig& powerUps, int level = 1) const;

    RECORD(HeroUnlockableEffectData, Required(UnlockLevel), IsGlobalEffect, EffectData, CoreEffectBaseValue,
           CoreEffectIncreasePerLevel, CoreEffectUsageType, CoreEffectStatType, CoreEffectShowSign, EffectIcon);
};

} // namespace brackwold
