/*
 * Puts tuning numbers into the description of a unique effect. FillInNumbers gets a list of
 * functions in placeholder order, either from the numbers named in the effects config or, when
 * there are none, from the table in NumbersOf. Building the list looks up no number: the helpers
 * capture which weapon, field or key to read and how to format it. A function runs once its
 * placeholder is found in the text, and a status effect that cannot be found then throws.
 */
#include "game/meta/equipment/unique_effect_numbers.h"

#include "game/meta/equipment/stats_formatter.h"
#include "game/powerups/effects_config.h"
#include "game/powerups/power_ups_config.h"

#include <functional>

#include <nlohmann/json.hpp>

namespace brackwold {

namespace {

// Holds references, so it must not outlive the two configs; FillInNumbers builds one for the
// length of a single call.
struct Tuning {
    UniqueEffectType Effect;
    const EffectsConfig& Effects;
    const PowerUpsConfig& PowerUps;
};

/// The text for one placeholder.
using Number = std::function<std::string(const Tuning&)>;
using Format = std::string (*)(float);

std::string Plain(float value) {
    return StatsFormatter::ParseValue(StatValueType::Flat, value, false);
}

std::string Share(float fraction) {
    return StatsFormatter::ParseValue(StatValueType::Percentage, fraction, false);
}

std::string ShareWithoutUnit(float fraction) {
    // 0.25 gives 25, without the percent sign that Share adds.
    return Plain(fraction * 100);
}

std::string Seconds(float seconds) {
    return StatsFormatter::ParseValue(StatValueType::Duration, seconds, false);
}

const StatusEffectData& GetWeaponStatusEffect(const Tuning& tuning, WeaponId weapon) {
    for (const StatusEffectData& status : tuning.PowerUps.GetWeaponConfig(weapon).StatusEffects) {
        if (status.EnabledByUniqueEffectType == tuning.Effect)
            return status;
    }
    throw std::out_of_range(fmt::format("{} has no status effect that {} enables", weapon, tuning.Effect));
}

Number OfStatus(WeaponId weapon, float StatusEffectData::* field, Format format) {
    // The captures are copies because the returned function runs after this call has ended. The
    // tuning arrives later as an argument, so a missing status effect throws when the number is
    // used, not when the list is built.
    return [=](const Tuning& tuning) { return format(GetWeaponStatusEffect(tuning, weapon).*field); };
}

Number Chance(WeaponId weapon, Format format = Share) {
    return OfStatus(weapon, &StatusEffectData::EffectChance, format);
}

Number Duration(WeaponId weapon, Format format = Seconds) {
    return OfStatus(weapon, &StatusEffectData::Duration, format);
}

Number Strength(WeaponId weapon) {
    return OfStatus(weapon, &StatusEffectData::Multiplier, Share);
}

/// A number among the weapon's own settings.
Number Setting(WeaponId weapon, const char* key, Format format = Share) {
    // The key is kept as a bare pointer, so it must outlive the function, as a string literal
    // does. A missing key makes at() throw.
    return [=](const Tuning& tuning) {
        return format(tuning.PowerUps.GetWeaponConfig(weapon).Settings.Get().at(key).get<float>());
    };
}

Number OfShield(float ExplosiveShieldEffectSettings::* field) {
    return [=](const Tuning& tuning) { return Seconds(tuning.Effects.RecurringShieldEffectSettings.*field); };
}

/// What the effect adds to a stat while it is switched on.
Number Bonus(StatType stat) {
    return [=](const Tuning& tuning) {
        // Just the first mapping is read, and at(0) throws if there is none.
        const auto& mappings = tuning.Effects.ToggleableUniqueEffects.GetValue(tuning.Effect).EffectsMappings;
        for (const StatEffectData& effect : mappings.at(0).StatEffects) {
            if (effect.StatType == stat)
                return Share(effect.Value);
        }
        throw std::out_of_range(fmt::format("{} does not change {}", tuning.Effect, stat));
    };
}

std::string UltimateDuration(const Tuning& tuning) {
    return Seconds(tuning.Effects.ChargedEffects.GetValue(tuning.Effect).Duration);
}

std::string ScorcherDuration(const Tuning& tuning) {
    const RawJson& settings = tuning.PowerUps.GetWeaponConfig(WeaponId::EvolutionPaladinHammer).Settings;
    // The duration sits one object deeper than the keys that Setting reads, hence a function of
    // its own.
    return Seconds(settings.Get().at("TyrScorcherStatusEffect").at("Duration").get<float>());
}

/// Left for the hero's skill to fill.
std::string SkillValue(const Tuning&) {
    return "{0}";
}

/// The status effect that the effect enables, in whichever weapon's tuning it is.
const StatusEffectData& GetEnabledStatusEffect(const Tuning& tuning) {
    // Weapons are searched in the config's order and the first match is returned. If two weapons
    // had a status effect enabled by the same unique effect, the earlier one's numbers would be
    // shown.
    for (const WeaponData& weapon : tuning.PowerUps.Weapons) {
        for (const StatusEffectData& status : weapon.StatusEffects) {
            if (status.EnabledByUniqueEffectType == tuning.Effect)
                return status;
        }
    }
    throw std::out_of_range(fmt::format("No weapon has a status effect that {} enables", tuning.Effect));
}

/// The numbers that a weapon's effects file names for its own effect.
std::vector<Number> NamedNumbersOf(UniqueEffectType type, const EffectsConfig& effects) {
    std::vector<Number> numbers;
    const UniqueEffectsMapping* mapping = effects.UniqueEffects.Find(type);
    // Without a mapping the loop runs over an empty list, and the caller falls back to the table.
    for (const StatusEffectNumber number : mapping ? mapping->Numbers : std::vector<StatusEffectNumber>()) {
        numbers.emplace_back([number](const Tuning& tuning) {
            const StatusEffectData& status = GetEnabledStatusEffect(tuning);
            switch (number) {
            case StatusEffectNumber::Chance: return Share(status.EffectChance);
            case StatusEffectNumber::Duration: return Seconds(status.Duration);
            case StatusEffectNumber::Strength: return Share(status.Multiplier);
            case StatusEffectNumber::Cooldown: return Seconds(status.Cooldown);
            }
            throw std::out_of_range(fmt::format("Unknown number {}", number));
        });
    }
    return numbers;
}

/// In the order of the placeholders.
std::vector<Number> NumbersOf(UniqueEffectType type) {
    using enum UniqueEffectType;
    using enum WeaponId;
    // The position in a list is the placeholder's index: for DarkRangerWildThorns, {0} is kept for
    // the skill and {1} becomes the duration from the HuntingBow tuning. Reordering a list changes
    // what the texts show. The weapon must be the one whose tuning holds the value:
    // FireOrbsIncendiary reads FireOrb, but FireOrbsPyroSpiral reads EvolutionFireOrb.
    switch (type) {
    case DarkRangerWildThorns: return {SkillValue, Duration(HuntingBow)};
    case FireWizardIgnite: return {SkillValue, Duration(FireStaff)};
    case ArcaneMageMindControl: return {SkillValue, Duration(ArcaneWand)};
    case BlademasterDeepCuts: return {SkillValue, Duration(Katana)};
    case ReaperCripple: return {SkillValue, Duration(Scythe)};
    case BlademasterBladestorm:
    case FireWizardBurningAir:
    case SantaHelpingElves: return {SkillValue, UltimateDuration};
    case SantaHolidayLooter:
        // Placeholders 1 to 4 take the bonuses in this order. Bonus finds them by stat, so their
        // order in the config does not matter.
        return {SkillValue, Bonus(StatType::ExtraOrbs), Bonus(StatType::ScrollsBonus), Bonus(StatType::CoinsBonus),
                Bonus(StatType::SilverKeyOnChapterCompleteChance)};
    case RecurringShield:
        return {OfShield(&ExplosiveShieldEffectSettings::ShieldCooldown),
                OfShield(&ExplosiveShieldEffectSettings::ShieldTimer)};
    case SwordSharpEdge:
    case SwordBluntEdge: return {Chance(Sword)};
    case CrossbowFireArrows:
    case CrossbowFrostArrows: return {Chance(Crossbow)};
    case ArcaneWandParalyze:
    case ArcaneWandArcaneBurn: return {Chance(ArcaneWand)};
    case FireOrbsIncendiary: return {Chance(FireOrb)};
    case FireOrbsPyroSpiral: return {Setting(EvolutionFireOrb, "InnerRingDamageMultiplier")};
    case BombStunBomb: return {Chance(Bomb)};
    case ChainLightningBlazeBolt: return {Chance(ChainLightning)};
    case PoisonDartsVenomousStasis: return {Strength(EvolutionPoisonDarts)};
    case DivineAuraStunRadiance:
    case DivineAuraHolyFire: return {Chance(DivineAura)};
    case DivineAuraVampiresGrasp: return {Strength(EvolutionDivineAura)};
    case ScytheEvoCripplingSpiral:
    case ScytheEvoBloodySpiral: return {Chance(EvolutionScythe)};
    case ScytheDeepCuts: return {Chance(Scythe)};
    // Both numbers come without a unit: a chance of 0.25 and a duration of 2 seconds read 25 and
    // 2.
    case BoomerangStunningImpact: return {Chance(Boomerang, ShareWithoutUnit), Duration(Boomerang, Plain)};
    case PaladinHammerTyrScorcher: return {ScorcherDuration};
    case PaladinHammerStunningShock: return {Chance(EvolutionPaladinHammer), Duration(EvolutionPaladinHammer)};
    case ArcaneStaffFieryInferno: return {Chance(ArcaneStaff), Duration(ArcaneStaff)};
    case ArcaneStaffArcaneSnare: return {Setting(EvolutionArcaneWand, "SnareSlowFactor")};
    case HammerMassiveImpact: return {Chance(EvolutionHammer), Duration(EvolutionHammer)};
    case DragonBreathDragonsIgnition: return {Chance(DragonBreath), Duration(DragonBreath)};
    case BarbarianWolfsGrasp:
        return {Chance(EvolutionBarbarianAxes), Strength(EvolutionBarbarianAxes), Duration(EvolutionBarbarianAxes)};
    case BarbarianBloodyFangs: return {Chance(EvolutionBarbarianAxes)};
    case SpiritShamanCompanionHeal: return {Setting(SpiritStaff, "CompanionHealIncrease")};
    case SpiritShamanVenomousStrike:
        return {Chance(EvolutionSpiritStaff), OfStatus(EvolutionSpiritStaff, &StatusEffectData::Cooldown, Plain),
                Duration(EvolutionSpiritStaff, Plain)};
    case BigGameHunterShotgunToxinBullets: return {Chance(Shotgun)};
    case WarlockDemonStaffPortalSurge: return {Setting(DemonStaff, "PortalSurgePortalCount", Plain)};
    case MonkAirShield: return {SkillValue, Setting(QuarterStaff, "AirShieldDuration", Seconds)};
    case TideWardenTsunami: return {SkillValue, Setting(Trident, "TsunamiSlowdownFactor")};
    case SantaGiftMine: return {SkillValue, Setting(SnowCannon, "MineSpawnInterval", Seconds)};
    case ClockworkMageTimeManipulation: return {SkillValue, Duration(ChronoDiscs)};
    // The skill's value is second here: {1} turns into {0} after the chance has replaced the
    // original {0}. As the loop in FillInNumbers has moved past index 0 by then, the new {0} stays
    // for the skill.
    case ClockworkMageTimeBomb: return {Chance(ChronoDiscs), SkillValue, Duration(ChronoDiscs)};
    case ClockworkMageUltimate: return {Setting(ChronoDiscs, "UltimateSlowFactor"), SkillValue};
    case ChronoDiscsFlyingDiscIncrease: return {Setting(ChronoDiscs, "DiscSizeIncrease")};
    case ChronoDiscsSharpEdges: return {Chance(EvolutionChronoDiscs)};
    default: return {};
    }
}

} // namespace

std::string FillInNumbers(std::string description, UniqueEffectType type, const EffectsConfig& effects,
                          const PowerUpsConfig& powerUps) {
    std::vector<Number> numbers = NamedNumbersOf(type, effects);
    // Named numbers replace the table's list as a whole. With them, {0} is the first named number
    // and is not kept for a skill.
    if (numbers.empty())
        numbers = NumbersOf(type);
    int index = 0;
    for (const Number& number : numbers) {
        // The doubled braces are fmt's escape for literal ones, giving {0}, {1} and so on. The
        // index advances even when the text lacks the placeholder, which keeps later numbers at
        // their own positions.
        const std::string placeholder = fmt::format("{{{}}}", index++);
        // The function is called inside the test, so a number that the text does not use cannot
        // throw.
        if (const auto at = description.find(placeholder); at != std::string::npos)
            description.replace(at, placeholder.size(), number({type, effects, powerUps}));
    }
    return description;
}

} // namespace brackwold
