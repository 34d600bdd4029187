#include "engine/animation/rig.h"
#include "engine/assets/config.h"
#include "engine/scene/node.h"
#include "game/enemies/enemy_collection_config.h"
#include "playtest/core/gallery.h"

namespace brackwold {
namespace {

/// What the caption says of an attack, so that a kind's look can be checked against the way it fights.
std::string_view AttackWord(EnemyAttackType attack) {
    switch (attack) {
    case EnemyAttackType::DashEasy:
    case EnemyAttackType::DashHard: return " · dash";
    case EnemyAttackType::JumpCircular:
    case EnemyAttackType::JumpCross:
    case EnemyAttackType::JumpCone: return " · leap";
    case EnemyAttackType::ChargedShotLine: return " · shot";
    case EnemyAttackType::SelfDestruct: return " · fuse";
    case EnemyAttackType::RunAway: return " · flees";
    default: return "";
    }
}

/// Every normal kind in the bestiary's order, at its size on the field and walking, under the name players read.
void AddKinds(Gallery& gallery) {
    const auto& catalogue = LoadConfig<EnemyCollectionConfig>(gallery.Content(), "enemies/catalogue");
    std::vector<SheetCell> cells;
    for (const CollectionEnemyData& kind : catalogue.EnemiesById.Values()) {
        const FigureRef figure = kind.Figure;
        cells.push_back({kind.Name() + std::string(AttackWord(kind.AttackType)), [figure](Node& place) {
                             // Centred on what it covers, so that a long tail or a raised weapon stays in the cell.
                             Node& body = place.CreateChild();
                             Rig& rig = body.Add<Rig>();
                             rig.SetFigure(figure);
                             body.SetLocalPosition(-rig.RestBounds().Center());
                             if (rig.HasClip("walk"))
                                 rig.Play("walk", true);
                         }});
    }
    gallery.AddSheet("enemies/kinds", cells, {.Columns = 6, .CellUnits = 6.5f, .Seconds = 0.2f});
}

const Registered<GallerySection> Kinds({"enemy kinds", AddKinds});

} // namespace
} // namespace brackwold
