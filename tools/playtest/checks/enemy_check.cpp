#include "base/log/log.h"
#include "engine/animation/rig_library.h"
#include "engine/assets/assets.h"
#include "game/enemies/enemy_collection_config.h"
#include "playtest/core/check.h"
#include "playtest/core/scenes.h"
#include "playtest/core/studio.h"

namespace brackwold {
namespace {

/// Asking for a text that is missing is an error in itself.
void CheckEntry(const auto& entry, const RigLibrary& figures) {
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

const Registered<ContentCheck> Catalogue({"enemies", CheckCatalogue});
const Registered<TemplateHome> Home({"enemies", [](Harness& game) { EnterScene(game, SceneIndex::Gameplay); }});

} // namespace
} // namespace brackwold
