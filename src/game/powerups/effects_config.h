#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/records/named_enum.h"
#include "engine/render/sprite_ref.h"
#include "engine/scene/template_ref.h"
#include "game/app/stats/stat_value_type.h"
#include "game/powerups/effect_target_type.h"
#include "game/powerups/stat_effect_data.h"
#include "game/powerups/unique_effect_type.h"
#include "game/powerups/weapon_id.h"

namespace brackwold {

/// How a stat is shown. Its texts are the terms `statName_`, `statDescriptionLong_` and `statDescriptionShort_`,
/// followed by the stat's name.
struct StatLocalizationData {
    StatType Type{};
    SpriteRef Icon;
    StatValueType ValueType = StatValueType::Flat;
    std::string CustomSuffixKey;
    RECORD(StatLocalizationData, Type, Icon, ValueType, CustomSuffixKey);

    std::string Name() const;
    std::string DescriptionLong() const;
    std::string DescriptionShort() const;
    bool HasCustomSuffix() const { return !CustomSuffixKey.empty(); }
    std::string CustomSuffix() const;
};

/// A number of the status effect that a unique effect switches on, for a placeholder of its description.
NAMED_ENUM(StatusEffectNumber, Chance, Duration, Strength, Cooldown);

/// How a unique effect is shown. An effect that a weapon's forge switches on names its texts here, in the weapon's
/// own file; the others have theirs in meta/equipment/unique_effect_terms.cpp.
struct UniqueEffectsMapping {
    SpriteRef Icon;
    /// The terms of its name and description; the name may be left out.
    std::string Name;
    std::string Description;
    /// What fills the description's "{0}", "{1}"...: numbers of the status effect that the weapon's tuning lets this
    /// effect enable (`EnabledByUniqueEffectType`).
    std::vector<StatusEffectNumber> Numbers;
    RECORD(UniqueEffectsMapping, Icon, Name, Description, Numbers);
};

/// Modifiers, and the weapons that they reach.
struct ToggleableUniqueEffectMapping {
    brackwold::EffectTargetType EffectTargetType{};
    brackwold::WeaponId WeaponId{};
    std::vector<StatEffectData> StatEffects;
    RECORD(ToggleableUniqueEffectMapping, EffectTargetType, WeaponId, StatEffects);
};

/// The modifiers that a unique effect switches on and off during a run.
struct ToggleableUniqueEffectData {
    bool AutoEnableIfUniqueEffectIsActive = false;
    std::vector<ToggleableUniqueEffectMapping> EffectsMappings;
    RECORD(ToggleableUniqueEffectData, AutoEnableIfUniqueEffectIsActive, EffectsMappings);
};

/// The charge bar of one ultimate.
struct ChargedEffectData {
    int TriggerAmount = 10;
    /// Seconds for which it stays active.
    float Duration = 5;
    std::string NameLocaKey;
    RECORD(ChargedEffectData, TriggerAmount, Duration, NameLocaKey);
};

/// Seconds with the recurring shield up, and seconds without it.
struct ExplosiveShieldEffectSettings {
    float ShieldTimer = 0;
    float ShieldCooldown = 0;
    RECORD(ExplosiveShieldEffectSettings, ShieldTimer, ShieldCooldown);
};

/// How stats are shown, and the effects that belong to no single weapon. A hero or a weapon adds its entries to the
/// tables in a file of its own under config/powerups/effects/, and keeps its other numbers in its own settings.
struct EffectsConfig {
    std::vector<StatLocalizationData> Stats;
    std::vector<StatType> StatsPanelOrdered;
    std::vector<StatType> HiddenStatsPanel;
    std::vector<CompoundEffectData> CompoundEffects;
    OrderedDictionary<UniqueEffectType, UniqueEffectsMapping> UniqueEffects;
    OrderedDictionary<UniqueEffectType, ToggleableUniqueEffectData> ToggleableUniqueEffects;
    OrderedDictionary<UniqueEffectType, ChargedEffectData> ChargedEffects;
    std::vector<StatEffectData> PickUpRageEffects;
    std::vector<StatEffectData> FinalRageEffects;
    ExplosiveShieldEffectSettings RecurringShieldEffectSettings;
    /// Seconds for which an attacker is frozen.
    float DefaultFreezeDuration = 0;
    float AttractXpEverySeconds = 0;
    float WizardSetSlowSize = 0;
    float WizardSetSlowFactor = 0;
    /// The templates of the explosions in which enemies die.
    TemplateRef HuntingBowExplosionView;
    TemplateRef KatanaEvolutionExplosionView;
    TemplateRef ArcaneStaffExplosionView;
    TemplateRef IceGauntletShatterView;
    TemplateRef DualPistolsEvolutionExplosionView;
    TemplateRef TimeBombExplosionView;
    RECORD(EffectsConfig, Stats, StatsPanelOrdered, HiddenStatsPanel, CompoundEffects, UniqueEffects,
           ToggleableUniqueEffects, ChargedEffects, PickUpRageEffects, FinalRageEffects, RecurringShieldEffectSettings,
           DefaultFreezeDuration, AttractXpEverySeconds, WizardSetSlowSize, WizardSetSlowFactor,
           HuntingBowExplosionView, KatanaEvolutionExplosionView, ArcaneStaffExplosionView, IceGauntletShatterView,
           DualPistolsEvolutionExplosionView, TimeBombExplosionView);

    /// These throw for a stat or an effect without an entry.
    const StatLocalizationData& StatLoca(StatType statType) const;
    const UniqueEffectsMapping& GetUniqueEffect(UniqueEffectType type) const { return UniqueEffects.GetValue(type); }

    /// For a stat without an icon it logs an error and gives none.
    SpriteRef GetEffectIcon(StatType statType) const;
};

using IEffectsConfig = EffectsConfig;

} // namespace brackwold
