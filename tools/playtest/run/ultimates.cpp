/*
 * Picks the heroes whose ultimate can be pictured and adds one gallery script for each. The choice
 * is made from configs loaded through the gallery's assets, with no run needed; the script then
 * starts a run with the hero and uses the `ultimate` step registered here to charge the effect at
 * once.
 */
#include "playtest/run/ultimates.h"

#include "engine/assets/config.h"
#include "game/powerups/effects_config.h"
#include "game/powerups/weapon_data.h"
#include "game/run/player/heroes/hero_config.h"
#include "game/run/player/i_player_charged_effect_model.h"
#include "playtest/core/gallery.h"
#include "playtest/core/registry.h"
#include "playtest/core/script.h"

namespace brackwold {

namespace {

void AddPictures(Gallery& gallery) {
    for (const HeroId hero : HeroesWithUltimates(gallery.Content())) {
        // The hero's formatted name serves both as the picture's path and as the argument of
        // `--hero`, so it must be a text that reads back as the same HeroId.
        gallery.AddScript(
            fmt::format("ultimates/{}", hero),
            fmt::format("run --hero {} \n spawn DarkGoblin3 30 \n wait 0.5 \n ultimate \n wait 1.2", hero));
    }
}

const Registered<GallerySection> Pictures({"ultimates", AddPictures});
const Registered<ScriptStep>
    UltimateStep({"ultimate", "", "sets the hero's ultimate off, as its pick-up does",
                  [](Harness& game, CommandLine&) { game.Resolve<IPlayerChargedEffectModel>().FullCharge(); }});

} // namespace

std::vector<HeroId> HeroesWithUltimates(Assets& content) {
    const auto& roster = LoadConfig<HeroConfig>(content, "heroes/roster");
    const auto& effects = LoadConfig<EffectsConfig>(content, "powerups/effects");
    const auto& weapons = LoadConfig<OrderedDictionary<WeaponId, WeaponData>>(content, "powerups/weapons");
    const auto isTuned = [&](const HeroUnlockableEffectData& skill) {
        return skill.IsUltimate() && effects.ChargedEffects.ContainsKey(skill.EffectData.UniqueEffectType);
    };
    std::vector<HeroId> heroes;
    for (const auto& [id, hero] : roster.HeroesById) {
        // One tuned ultimate is enough, but a hero whose first weapon has no entry is left out
        // even then.
        if (weapons.ContainsKey(hero.InitialWeapon) && std::ranges::any_of(hero.UnlockableEffects, isTuned))
            heroes.push_back(id);
    }
    return heroes;
}

} // namespace brackwold
