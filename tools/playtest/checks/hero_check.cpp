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

/// Asking for a text that is missing is an error in itself.
void CheckEffects(const CharacterData& hero, const EffectsConfig& effects, const PowerUpsConfig& powerUps) {
    std::vector<int> skillLevels;
    for (const HeroUnlockableEffectData& effect : hero.UnlockableEffects) {
        effect.GetDescription(effects, powerUps);
        if (effect.IsCoreEffect())
            skillLevels.push_back(effect.UnlockLevel);
    }
    if (skillLevels != std::vector{20, 40, HeroUnlockableEffectData::UltimateLevel})
        LogError("{} needs one core skill at each of the levels 20, 40 and 80", hero.Id);
}

void CheckHeroes(Harness& game) {
    const auto& config = game.Resolve<HeroConfig>();
    for (const auto& [id, hero] : config.HeroesById) {
        if (hero.Id != id)
            LogError("{} is listed as {}", hero.Id, id);
        if (std::ranges::count(config.HeroSorting, id) != 1)
            LogError("{} must be in HeroSorting once", id);
        if (!game.Resolve<Assets>().Shared<RigLibrary>().HasFigure(hero.SkeletalHeroData.DefaultSkinName.Name))
            LogError("{} has no figure '{}'", id, hero.SkeletalHeroData.DefaultSkinName.Name);
        if (!game.Resolve<HeroFactionConfig>().Factions.ContainsKey(hero.Faction))
            LogError("The faction of {} has no icon", id);
        hero.Name();
        hero.Description();
        CheckEffects(hero, game.Resolve<EffectsConfig>(), game.Resolve<const PowerUpsConfig>());
    }
    if (game.Resolve<HeroPromotionConfig>().MaxFinalHeroLevel() < HeroUnlockableEffectData::UltimateLevel)
        LogError("No rank lets a hero reach its ultimate");
}

const Registered<ContentCheck> Heroes({"heroes", CheckHeroes});

} // namespace

} // namespace brackwold
