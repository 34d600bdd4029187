/*
 * Checks the tuning of stats, tomes and weapons in two separately registered checks. CheckStats
 * goes through the stat types for their base values, icons and texts. CheckPowerUps takes the
 * tomes from their enum and the weapons from the config, and hands each weapon to CheckTexts,
 * CheckWeaponStats, CheckKind and CheckForge in turn. The helpers log and return nothing, so a
 * weapon that fails one still goes through the others.
 */
#include "base/log/log.h"
#include "game/localisation/script_localization.h"
#include "game/powerups/effect_type_extensions.h"
#include "game/powerups/effects_config.h"
#include "game/powerups/power_ups_config.h"
#include "game/run/player/heroes/hero_config.h"
#include "playtest/core/check.h"

#include <algorithm>

namespace brackwold {
namespace {

void RequireText(const std::string& term) {
    if (!HasTranslation(term))
        LogError("The term '{}' has no text", term);
}

void CheckStats(Harness& game) {
    using enum StatType;

    const auto& heroes = game.Resolve<const HeroConfig>();
    // A factor of 1 leaves what it multiplies unchanged, so a hero without bonuses plays at the
    // plain values. A new stat that works as a factor has to be added to this list to be covered.
    for (const StatType factor :
         {ReceivedDamageReduction, EvasionChance, EnemyDamageReduction, WeaponCooldown, PlayerDamageFactorPhysical,
          PlayerDamageFactorMagical, RunGemCostReduction, ExtraRageDuration}) {
        if (heroes.DefaultBaseStat(factor) != 1)
            LogError("{} is a factor, so its base must be 1", factor);
    }
    for (const StatType type : EnumValues<StatType>()) {
        // The icon is not looked at here, so a complaint about a missing one has to come from the
        // lookup itself.
        game.Resolve<const EffectsConfig>().GetEffectIcon(type);
        for (const char* kind : {"statName", "statDescriptionShort", "statDescriptionLong"})
            RequireText(fmt::format("{}_{}", kind, type));
    }
}

// Takes tomes and weapons alike; it needs a TermPrefix, a LastLevel and a LocalizedDescription of
// a level.
void CheckTexts(const auto& powerUp) {
    RequireText(powerUp.TermPrefix + "_name");
    RequireText(powerUp.TermPrefix + "_description");
    // LastLevel is included: with a last level of 4, the five levels 0 to 4 are described.
    for (int level = 0; level <= powerUp.LastLevel(); ++level) {
        // The try sits inside the loop, so a level that throws is reported with its number and the
        // later levels are still tried.
        try {
            if (powerUp.LocalizedDescription(level).empty())
                LogError("Level {} of {} brings nothing", level, powerUp.TermPrefix);
        } catch (const std::exception& error) {
            LogError("Level {} of {} cannot be described: {}", level, powerUp.TermPrefix, error.what());
        }
    }
}

void CheckWeaponStats(const WeaponData& weapon) {
    if (!weapon.StatusEffects.empty() && !weapon.Stats.ContainsKey(StatType::WeaponDamage))
        LogError("{} has status effects, so it needs WeaponDamage", weapon.WeaponId);
    // Only stats that some upgrade changes are tested; a percentage stat that starts at 0 and is
    // never upgraded passes.
    for (const WeaponData::StatValues& upgrade : weapon.Upgrades) {
        for (const StatType type : upgrade.Keys()) {
            if (weapon.Stats.GetValue(type) == 0 && ToWeaponStatValueType(type) == StatValueType::Percentage)
                LogError("{} shows its {} as a percentage, so that cannot start at 0", weapon.WeaponId, type);
        }
    }
}

void CheckKind(const WeaponData& weapon, const PowerUpsConfig& config) {
    using enum WeaponId;

    const WeaponId id = weapon.WeaponId;
    // This leans on the order of the enum: the ids up to and including ArcaneWand are the common
    // weapons. A common weapon added behind it would escape the test.
    if (id <= ArcaneWand && weapon.WeaponType != WeaponType::Normal)
        LogError("{} is a common weapon, so its type must be Normal", id);
    // A weapon that cannot evolve has to be the result of an evolution, so it needs an entry that
    // leads back to its base weapon.
    if (!weapon.CanEvolve() && !config.EvolutionToBaseWeaponId.ContainsKey(id))
        LogError("Nothing evolves into {}", id);
    // Evolution is a single step. If A evolves into B and B into C, the error is reported for A,
    // because its evolution can itself evolve. The lookup runs for final weapons too, but its
    // result counts only where CanEvolve holds.
    if (const WeaponData* evolution = config.FindWeaponConfig(weapon.Evolution);
        weapon.CanEvolve() && (!evolution || evolution->CanEvolve()))
        LogError("{} needs an evolution that has tuning and is of the type Evolution", id);

    // These stay up for good without handing their clock back, so only a change of stats makes them fire anew.
    const bool staysUp = id == DivineAura || id == EvolutionDivineAura || id == EvolutionShotgun;
    if (staysUp && !weapon.ReinitializeOnUpgrade)
        LogError("{} needs ReinitializeOnUpgrade", id);
}

void CheckForge(const WeaponData& weapon, const PowerUpsConfig& config) {
    // The price list is shared by the weapons and may be longer than a weapon needs: four levels
    // with five prices pass, five levels with four do not.
    if (weapon.WeaponsmithUpgradeLevels.size() > config.WeaponSmithPricePerLevel.size())
        LogError("{} has forge levels without a price", weapon.WeaponId);
    for (const WeaponsmithUpgradeLevel& options : weapon.WeaponsmithUpgradeLevels) {
        if (options.empty() || options.size() > 2)
            LogError("Each forge level of {} needs one or two options", weapon.WeaponId);
        for (const WeaponsmithUpgradeOption& option : options) {
            // Only options that modify a stat are judged by their value; other options pass
            // whatever StatEffect holds.
            if (option.IsStatModifier() && option.StatEffect.Value == 0)
                LogError("A forge option of {} does nothing", weapon.WeaponId);
        }
    }
}

void CheckPowerUps(Harness& game) {
    const auto& config = game.Resolve<const PowerUpsConfig>();
    // Walking the enum rather than a list in the config means that a newly added TomeId is checked
    // at once, and needs both tuning and a chapter.
    for (const TomeId id : EnumValues<TomeId>()) {
        CheckTexts(config.GetTomeConfig(id));
        if (!config.TomeToUnlockChapter.ContainsKey(id))
            LogError("No chapter unlocks the tome {}", id);
    }
    if (!config.PowerUpsUnlockPerChapter.ContainsKey(-1))
        LogError("The tutorial has no power-ups: theirs is the UnlockChapter -1");

    const auto& heroes = game.Resolve<const HeroConfig>().HeroesById;
    for (const WeaponData& weapon : config.Weapons) {
        CheckTexts(weapon);
        CheckWeaponStats(weapon);
        CheckKind(weapon, config);
        CheckForge(weapon, config);
        // A weapon that some hero starts with counts as unlocked, so it may do without an
        // UnlockChapter. Final weapons are exempt as well, since they are reached by evolving.
        const bool hasHero =
            std::ranges::any_of(heroes, [&](const auto& hero) { return hero.second.InitialWeapon == weapon.WeaponId; });
        if (weapon.CanEvolve() && !hasHero && !weapon.UnlockChapter)
            LogError("Neither a hero nor a chapter unlocks {}", weapon.WeaponId);
    }
}

const Registered<ContentCheck> Stats({"stats", CheckStats});
const Registered<ContentCheck> PowerUps({"power-ups", CheckPowerUps});

} // namespace
} // namespace brackwold
