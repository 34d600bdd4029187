#include "game/meta/equipment/stats_formatter.h"

#include "base/format/format_text.h"
#include "base/text/decoration.h"
#include "game/localisation/script_localization.h"
#include "game/powerups/effects_config.h"

namespace brackwold {

namespace {

constexpr double Percent = 100;

struct EffectTerms {
    UniqueEffectType Type;
    std::string_view Name;
    std::string_view Description;
};

using enum UniqueEffectType;

constexpr EffectTerms UniqueEffectTerms[] = {
    {ArcaneMageMindControl, "mind_control", "ArcaneWandMindControl_definition"},
    {ArcaneMageBarrage, "barrage_name", "ArcaneWandBarrage_definition"},
    {ArcaneMageTrinity, "arcane_mage_ult_skill_name", "arcane_mage_ult_skill_description"},
    {KnightWhirlwind, "swordwhirlwind_name", "swordwhirlwind_definition"},
    {KnightExtraDamageToBosses, "giantslayer", "sworddoubledamagetobosses_definition"},
    {KnightDeflectiveBarrier, "knight_ult_skill_name", "knight_ult_skill_description"},
    {DarkRangerExplosiveArrows, "explosive_arrows", "huntingbowexplosivearrows_definition"},
    {DarkRangerWildThorns, "wild_thorns", "huntingbowwildthorns_definition"},
    {DarkRangerArrowStorm, "dark_ranger_ult_skill_name", "dark_ranger_ult_skill_description"},
    {TinkererNapalmTrail, "napalm_trail", "explosiveminesnapalmtrail_definition"},
    {TinkererOverheat, "ovearheat", "overheat_definition"},
    {TinkererTurret, "tinkerer_ult_skill_name", "tinkerer_ult_skill_description"},
    {FireWizardIgnite, "ignite", "firestaffignite_definition"},
    {FireWizardScorchedEarth, "scorched_earth", "firestaffscorchedearth_definition"},
    {FireWizardBurningAir, "fire_wizard_ult_skill_name", "fire_wizard_ult_skill_description"},
    {FrostWizardColdHands, "cold_hands", "frost_wizard_cold_hands_description"},
    {FrostMageShatter, "shatter", "icegauntletshatter_definition"},
    {FrostMageBlizzard, "frost_mage_ult_skill_name", "frost_mage_ult_skill_description"},
    {BlademasterDeepCuts, "deep_cuts", "blademaster_deep_cuts_description"},
    {BlademasterSwordmaster, "swordmaster", "katanaswordmaster_definition"},
    {BlademasterBladestorm, "blademaster_ult_skill_name", "katanabladestorm_definition"},
    {ShamanSpiritLink, "spirit_link", "shamanspiritlink_definition"},
    {ShamanThornSkin, "thorn_skin", "shamanthornskin_definition"},
    {ShamanSpiritOrbs, "shaman_ult_skill_name", "shaman_ult_skill_description"},
    {PaladinHolyShield, "holy_shield_name", "holyShield_definition"},
    {PaladinHolyWrath, "holy_wrath_name", "holyWrath_definition"},
    {PaladinJudgement, "paladin_ult_skill_name", "paladin_ult_skill_description"},
    {ReaperShadowStep, "reaper_shadow_step_name", "reaper_shadow_step_description"},
    {ReaperCripple, "reaper_cripple_name", "reaper_cripple_description"},
    {ReaperUltimate, "reaper_ult_skill_name", "reaper_ult_skill_description"},
    {GunslingerStunEffect, "gunslinger_stun_effect_name", "gunslinger_stun_effect_description"},
    {GunslingerLvl40, "gunslinger_lvl_40_name", "gunslinger_lvl_40_description"},
    {GunslingerUltimate, "gunslinger_ult_skill_name", "gunslinger_ult_skill_description"},
    {WarlockDemonicCurse, "warlock_lvl_20_name", "warlock_lvl_20_description"},
    {WarlockEntrappingHex, "warlock_lvl_40_name", "warlock_lvl_40_description"},
    {WarlockUltimate, "warlock_ult_skill_name", "warlock_ult_skill_description"},
    {BarbarianUnleashedFury, "unique_effect_barbarian_unleashed_fury_name",
     "unique_effect_barbarian_unleashed_fury_description"},
    {BarbarianMasterOfRage, "unique_effect_barbarian_master_of_rage_name",
     "unique_effect_barbarian_master_of_rage_description"},
    {BarbarianUltimate, "barbarian_ult_skill_name", "barbarian_ult_skill_description"},
    {BigGameHunterDeadZone, "unique_effect_bigGameHunter_deadZone_name",
     "unique_effect_bigGameHunter_deadZone_description"},
    {BigGameHunterScattershot, "unique_effect_bigGameHunter_scattershot_name",
     "unique_effect_bigGameHunter_scattershot_description"},
    {BigGameHunterThrillOfTheHunt, "bigGameHunter_ult_skill_name", "bigGameHunter_ult_skill_description"},
    {ClockworkMageTimeManipulation, "unique_effect_clockwork_mage_time_manipulation_name",
     "unique_effect_clockwork_mage_time_manipulation_desc"},
    {ClockworkMageTimeBomb, "unique_effect_clockwork_mage_time_bomb_name",
     "unique_effect_clockwork_mage_time_bomb_desc"},
    {ClockworkMageUltimate, "clockwork_mage_ultimate_name", "clockwork_mage_ultimate_description"},
    {MonkPressureWave, "monk_pressure_wave_name", "monk_pressure_wave_description"},
    {MonkAirShield, "monk_air_shield_name", "monk_air_shield_description"},
    {MonkUltimate, "monk_ultimate_name", "monk_ultimate_description"},
    {TideWardenWaterBarricade, "tide_warden_water_barricade_name", "tide_warden_water_barricade_description"},
    {TideWardenWaves, "tide_warden_waves_name", "tide_warden_waves_description"},
    {TideWardenTsunami, "tide_warden_tsunami_name", "tide_warden_tsunami_description"},
    {SantaHolidayLooter, "santa_holiday_looter_name", "santa_holiday_looter_description"},
    {SantaGiftMine, "santa_gift_mine_name", "santa_gift_mine_decription"},
    {SantaHelpingElves, "santa_helping_elves_name", "santa_helping_elves_description"},
    {AssassinPoisonCloud, "assassin_poison_cloud_name", "assassin_poison_cloud_description"},
    {AssassinSlowDeath, "assassin_slow_death_name", "assassin_slow_death_description"},
    {AssassinShurikenTornado, "assassin_shuriken_tornado_name", "assassin_shuriken_tornado_description"},
    {FrostQueenFrostVulnerability, "frost_queen_frost_vulnerability_name",
     "frost_queen_frost_vulnerability_description"},
    {FrostQueenThaw, "frost_queen_thaw_name", "frost_queen_thaw_description"},
    {FrostQueenLongWinter, "frost_queen_long_winter_name", "frost_queen_long_winter_description"},
};

std::string TranslateEffect(UniqueEffectType type, std::string_view EffectTerms::* term) {
    const auto found = std::ranges::find(UniqueEffectTerms, type, &EffectTerms::Type);
    return found == std::end(UniqueEffectTerms) ? std::string() : Translate(found->*term);
}

/// This one stat is kept multiplied by a hundred.
double ShownValue(StatType stat, double value) {
    return stat == StatType::ExtraDamageMissingHealthPercent ? value / Percent : value;
}

} // namespace

std::string StatsFormatter::ParseValue(StatValueType valueType, double value, bool showSign) {
    const std::string_view pattern = showSign ? "{0:+0.##;-0.##;0}" : "{0:0.##}";
    switch (valueType) {
    case StatValueType::Flat: return FormatText(pattern, value);
    case StatValueType::Percentage: return FormatText(pattern, value * Percent) + "%";
    case StatValueType::Duration: return FormatText(pattern, value) + ScriptLocalization::seconds_short();
    }
    throw std::out_of_range(fmt::format("valueType: {} is not supported", valueType));
}

std::string StatsFormatter::ParseValue(const EffectsConfig& effects, StatType stat, double value, bool showSign) {
    return ParseValue(effects.StatLoca(stat).ValueType, ShownValue(stat, value), showSign);
}

std::string StatsFormatter::ToStatEffectDescription(const EffectsConfig& effects, const StatEffectData& change,
                                                    std::optional<Color> valueColor) {
    const StatLocalizationData& stat = effects.StatLoca(change.StatType);
    const bool isFlat = change.OperationType == StatModType::Flat;
    std::string value = ParseValue(isFlat ? stat.ValueType : StatValueType::Percentage,
                                   ShownValue(change.StatType, change.Value), true);
    if (isFlat && stat.HasCustomSuffix())
        value += stat.CustomSuffix();
    return FormatText(stat.DescriptionLong(), valueColor ? Colorize(value, *valueColor) : value);
}

std::string StatsFormatter::ToUniqueEffectName(UniqueEffectType type) {
    return TranslateEffect(type, &EffectTerms::Name);
}

std::string StatsFormatter::ToUniqueEffectDescription(UniqueEffectType type) {
    return TranslateEffect(type, &EffectTerms::Description);
}

} // namespace brackwold
