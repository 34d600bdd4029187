/*
 * Checks that each configured hero can be shown and that its skills have an effect at the levels
 * they can reach. For every hero the check looks at its listing, figure, faction and texts, then
 * at the unlock levels of its core skills, and last at whether each core skill's value replaces a
 * number that exists in the effects or weapon tuning. Some getters are called only because asking
 * for a missing text reports the error. One last test compares the highest hero level with the
 * level of the ultimate.
 */
#include "base/log/log.h"
#include "engine/animation/rig_library.h"
#include "engine/assets/assets.h"
#include "game/powerups/effects_config.h"
#include "game/powerups/power_ups_config.h"
#include "game/run/player/heroes/hero_faction_config.h"
#include "game/run/player/heroes/hero_promotion_config.h"
#include "playtest/core/check.h"

namespace brackwold {

namespace {

// Looks among the status effects of the hero's initial weapon for one that this unique effect
// switches on.
bool HasStatusEffect(const PowerUpsConfig& powerUps, WeaponId weapon, UniqueEffectType enabler) {
    const auto& statuses = powerUps.GetWeaponConfig(weapon).StatusEffects;
    return std::ranges::any_of(statuses, [&](const auto& each) { return each.EnabledByUniqueEffectType == enabler; });
}

/// Whether the number that the skill's value replaces exists. If not, raising the skill would change nothing.
bool ReachesItsTarget(const HeroUnlockableEffectData& skill, WeaponId weapon, const EffectsConfig& effects,
                      const PowerUpsConfig& powerUps) {
    const UniqueEffectType type = skill.EffectData.UniqueEffectType;
    // A skill with custom usage names no number that could be looked up here, so it passes.
    if (skill.CoreEffectUsageType == HeroCoreEffectUsageType::CustomUsage)
        return true;
    if (skill.CoreEffectUsageType == HeroCoreEffectUsageType::ReplaceStatusEffectStat)
        return HasStatusEffect(powerUps, weapon, type);
    // Find gives a pointer that is null when the effect has no entry. Such a skill does not reach
    // its target.
    const auto* toggleable = effects.ToggleableUniqueEffects.Find(type);
    // One mapping with a stat effect of the skill's stat type is enough. The last argument of
    // count is a projection, so the stat type is compared and not the whole StatEffectData.
    return toggleable && std::ranges::any_of(toggleable->EffectsMappings, [&](const auto& mapping) {
               return std::ranges::count(mapping.StatEffects, skill.CoreEffectStatType, &StatEffectData::StatType) > 0;
           });
}

void CheckCoreSkills(Harness& game, const CharacterData& hero) {
    const auto& effects = game.Resolve<EffectsConfig>();
    const auto& powerUps = game.Resolve<const PowerUpsConfig>();
    // The last level comes from the promotion config, so more skill levels there make the test of
    // the value reach further.
    const int lastLevel = game.Resolve<HeroPromotionConfig>().MaxSkillLevel();
    for (const HeroUnlockableEffectData& skill : hero.UnlockableEffects) {
        if (!skill.IsCoreEffect())
            continue;
        const UniqueEffectType type = skill.EffectData.UniqueEffectType;
        if (!ReachesItsTarget(skill, hero.InitialWeapon, effects, powerUps))
            LogError("The value of {} replaces a number that the tuning lacks", type);
        // A value that shrinks with each level may still be fine at level 1, so the last level is
        // the one to test.
        if (skill.GetCoreEffectValue(lastLevel) <= 0)
            LogError("The value of {} runs out before its last level", type);
        // The texts for levels 1 and 2 are compared as a whole. If they are equal, the description
        // does not show the value that a level changes.
        if (skill.GetEffectName().empty() ||
            skill.GetEffectDescription(effects, powerUps, 1) == skill.GetEffectDescription(effects, powerUps, 2))
            LogError("{} needs a name, and a text that shows what a level adds", type);
    }
}

/// Asking for a text that is missing is an error in itself.
void CheckEffects(const CharacterData& hero, const EffectsConfig& effects, const PowerUpsConfig& powerUps) {
    std::vector<int> skillLevels;
    for (const HeroUnlockableEffectData& effect : hero.UnlockableEffects) {
        // The description itself is not used; a missing text is reported while it is put together.
        effect.GetDescription(effects, powerUps);
        if (effect.IsCoreEffect())
            skillLevels.push_back(effect.UnlockLevel);
    }
    // Vectors are equal only with the same values in the same order, so the effects must be listed
    // by rising unlock level. Levels 40, 20, 80 are reported, as is a second core skill at 20.
    if (skillLevels != std::vector{20, 40, HeroUnlockableEffectData::UltimateLevel})
        LogError("{} needs one core skill at each of the levels 20, 40 and 80", hero.Id);
}

void CheckHeroes(Harness& game) {
    const auto& config = game.Resolve<HeroConfig>();
    for (const auto& [id, hero] : config.HeroesById) {
        if (hero.Id != id)
            LogError("{} is listed as {}", hero.Id, id);
        // A hero that is left out counts 0 and one listed twice counts 2, and both are reported.
        if (std::ranges::count(config.HeroSorting, id) != 1)
            LogError("{} must be in HeroSorting once", id);
        if (!game.Resolve<Assets>().Shared<RigLibrary>().HasFigure(hero.SkeletalHeroData.DefaultSkinName.Name))
            LogError("{} has no figure '{}'", id, hero.SkeletalHeroData.DefaultSkinName.Name);
        if (!game.Resolve<HeroFactionConfig>().Factions.ContainsKey(hero.Faction))
            LogError("The faction of {} has no icon", id);
        // The results are dropped, as with the effects' descriptions.
        hero.Name();
        hero.Description();
        CheckEffects(hero, game.Resolve<EffectsConfig>(), game.Resolve<const PowerUpsConfig>());
        CheckCoreSkills(game, hero);
    }
    // Concerns the ranks and not a single hero, so it stands outside the loop.
    if (game.Resolve<HeroPromotionConfig>().MaxFinalHeroLevel() < HeroUnlockableEffectData::UltimateLevel)
        LogError("No rank lets a hero reach its ultimate");
}

const Registered<ContentCheck> Heroes({"heroes", CheckHeroes});

} // namespace

} // namespace brackwold
