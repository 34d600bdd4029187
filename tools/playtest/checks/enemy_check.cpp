/*
 * Checks the enemy catalogue against the enemy enum and the figure library, and separately checks
 * that hazard templates carry a damage where their effect needs one. The catalogue check reads
 * data alone, while the hazard check enters the gameplay scene and shows each template in a
 * studio. They are registered as two checks, next to a template home for the same scene.
 */
#include "base/log/log.h"
#include "engine/animation/rig_library.h"
#include "engine/assets/assets.h"
#include "game/enemies/deaths/on_death_enemy_effect_presenter.h"
#include "game/enemies/enemy_collection_config.h"
#include "game/run/modifiers/player_environment_effect_view.h"
#include "playtest/core/check.h"
#include "playtest/core/scenes.h"
#include "playtest/core/studio.h"

namespace brackwold {
namespace {

/// Asking for a text that is missing is an error in itself.
void CheckEntry(const auto& entry, const RigLibrary& figures) {
    // Takes normal enemies and bosses alike, as both have a type, a figure, bounty tiers and
    // texts.
    if (!figures.HasFigure(entry.Figure.Name))
        LogError("{} has no figure '{}'", entry.Type, entry.Figure.Name);
    if (entry.BountyTiers.empty() || !std::ranges::is_sorted(entry.BountyTiers))
        LogError("{} needs bounty tiers in rising order", entry.Type);
    entry.Name();
    entry.Description();
}

void CheckCatalogue(Harness& game) {
    const auto& catalogue = game.Resolve<EnemyCollectionConfig>();
    const RigLibrary& figures = game.Resolve<Assets>().Shared<RigLibrary>();
    // The enum drives this loop because a kind missing from the catalogue would not turn up when
    // walking the catalogue itself.
    for (const EnemyNormalType type : EnumValues<EnemyNormalType>()) {
        if (!catalogue.EnemiesById.Find(type))
            LogError("{} is not in the catalogue", type);
    }
    for (const auto& [type, enemy] : catalogue.EnemiesById) {
        CheckEntry(enemy, figures);
        if (enemy.Stats.HitPoints <= 0)
            LogError("{} has no health", type);
    }
    for (const auto& [type, boss] : catalogue.BossesByType)
        CheckEntry(boss, figures);
}

// Tells which effects need a positive damage in their template. Hazards of other effect types pass
// with a damage of 0.
bool HurtsByItsDamage(EnvironmentEffectType type) {
    using enum EnvironmentEffectType;
    return type == InstantDamage || type == InstantDamagePercentage || type == PercentDamageOverTime;
}

/// No code gives these a damage: a web, a crack, an area left by the dead or an ordinary shot hurts the hero by what
/// its template says.
void CheckHazardTemplates(Harness& game) {
    EnterScene(game, SceneIndex::Gameplay);
    // Fixed templates come first, then those of the areas that the death effects configure, so a
    // newly configured area is checked without a change here.
    std::vector<std::string> names{"enemies/spider/web", "enemies/fire_lord/crack", "enemies/attacks/shot"};
    for (const OnDeathArea& area : game.Resolve<const OnDeathEffectConfig>().Areas)
        names.push_back(area.Template.Name);

    Studio studio(game);
    for (const std::string& name : names) {
        RunGuarded(name, [&] {
            Node& node = studio.Show(name);
            const std::vector<PlayerEnvironmentEffectView*> areas =
                node.GetAllInChildren<PlayerEnvironmentEffectView>();
            if (areas.empty())
                LogError("{} has nothing that touches the hero", name);
            for (const PlayerEnvironmentEffectView* area : areas) {
                if (HurtsByItsDamage(area->EffectType()) && area->Damage() <= 0)
                    LogError("{} deals {} but its template gives it no damage", name, area->EffectType());
            }
            // The views in areas belong to this node, so it is destroyed only after they have been
            // read, and before the next template is shown.
            node.DestroyNow();
        });
    }
}

const Registered<ContentCheck> Catalogue({"enemies", CheckCatalogue});
const Registered<ContentCheck> Hazards({"hazard-damage", CheckHazardTemplates});
// The tuning check enters every registered home once, so this one brings the gameplay scene's
// installers into that pass.
const Registered<TemplateHome> Home({"enemies", [](Harness& game) { EnterScene(game, SceneIndex::Gameplay); }});

} // namespace
} // namespace brackwold
