#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/math/color.h"
#include "base/math/rect.h"
#include "engine/animation/figure_ref.h"
#include "engine/render/sprite_ref.h"
#include "engine/scene/template_ref.h"
#include "game/enemies/enemy_boss_type.h"
#include "game/enemies/enemy_settings.h"

#include <optional>
#include <string>
#include <vector>

namespace brackwold {

/// A kind of normal enemy, whole: how it fights, how it looks and what the bestiary says of it.
struct CollectionEnemyData : EnemySettings {
    bool IsElite = false;
    float ColliderRadius = 0.3f;
    /// Decides who gives way in the crowd.
    float Mass = 1;
    /// Flies through the crowd and over obstacles.
    bool IgnoreObstacles = false;
    std::optional<Color> BloodColor;
    /// Kill counts.
    std::vector<int> BountyTiers;
    /// The kind's name in snake case, unless given. A `Rig` with `fit` shows it in a panel.
    FigureRef Figure;
    /// A small picture of the figure at rest, on pages that hold no field art: "previews/" and the figure's name,
    /// unless given. Lists of many enemies show this rather than the figure.
    SpriteRef PreviewSpriteReference;
    /// What the terms of its name and description begin with: "enemy_" and the kind in snake case, unless given.
    std::string Term;
    std::string CustomEliteAppearTerm;
    DERIVED_RECORD(CollectionEnemyData, EnemySettings, IsElite, ColliderRadius, Mass, IgnoreObstacles, BloodColor,
                   BountyTiers, Figure, PreviewSpriteReference, Term, CustomEliteAppearTerm);

    std::string Name() const;
    std::string Description() const;
    std::string EliteAppearText() const;

    /// The box about the enemy's position that holds its figure however it is turned.
    Rect VisualBounds() const;
};

struct CollectionBossData {
    EnemyBossType Type = EnemyBossType::Spider;
    /// "boss_" and the type in snake case, unless given.
    FigureRef Figure;
    /// As an enemy's.
    SpriteRef PreviewSpriteReference;
    std::string Term;
    /// The clip that previews loop.
    std::string AnimationName = "idle";
    /// Its root is an `EnemyView`.
    TemplateRef PrefabReference;
    std::vector<EnemyNormalType> EnemiesSpawned;
    std::vector<int> BountyTiers;
    RECORD(CollectionBossData, Figure, PreviewSpriteReference, Term, AnimationName, Required(PrefabReference),
           EnemiesSpawned, BountyTiers);

    std::string Name() const;
    std::string Description() const;
};

struct EnemyCollectionData {
    /// The one view that every normal enemy uses.
    TemplateRef EnemyPrefab;
    SpriteRef UndiscoveredEnemy;
    /// Both in the bestiary's order.
    OrderedDictionary<EnemyNormalType, CollectionEnemyData> EnemiesById;
    OrderedDictionary<EnemyBossType, CollectionBossData> BossesByType;
    RECORD(EnemyCollectionData, EnemyPrefab, UndiscoveredEnemy, Renamed(EnemiesById, "Enemies"),
           Renamed(BossesByType, "Bosses"));
};

/// The catalogue of enemies, from config/enemies/catalogue. Waves name its entries by their kind.
struct EnemyCollectionConfig : EnemyCollectionData {
    /// These throw for a type without an entry.
    const CollectionEnemyData& Enemy(EnemyNormalType type) const;
    const CollectionBossData& Boss(EnemyBossType type) const;

    /// The bestiary's headings over one resistance and over several.
    std::string SingleResistances() const;
    std::string MultipleResistances() const;

    EnemyCollectionData ToStored() const { return *this; }
    /// Fills in what an entry's key implies.
    static EnemyCollectionConfig FromStored(const EnemyCollectionData& data);
};

using IEnemyCollectionConfig = EnemyCollectionConfig;

} // namespace brackwold
