#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/records/record.h"
#include "engine/render/sprite_ref.h"
#include "engine/scene/template_ref.h"
#include "game/powerups/stat_type.h"
#include "game/powerups/tome_id.h"
#include "game/run/pickups/breakable_item_type.h"

namespace brackwold {

struct BreakableItemSettings {
    std::string NameKey;
    std::string DescriptionKey;
    TemplateRef Template;
    SpriteRef PreviewSprite;
    int DropWeight = 0;
    /// It is placed once the player has reached this normal chapter.
    int UnlockChapter = 0;
    float ShieldWarningEndDuration = 0;
    /// The effect's values before the player's bonuses.
    OrderedDictionary<StatType, float> Stats;
    std::vector<TomeId> BestUsedWith;
    RECORD(BreakableItemSettings, NameKey, DescriptionKey, Required(Template), Required(PreviewSprite), DropWeight,
           UnlockChapter, ShieldWarningEndDuration, Stats, BestUsedWith);
};

/// The crystals that stand on the field, and what they hold.
struct BreakableItemConfig {
    int MinHits = 1;
    int MaxHits = 1;
    /// Further hits for each level of the hero.
    float ScalePerLevel = 0;
    /// The percentage of the ground's slices that get one.
    int DropChance = 0;
    OrderedDictionary<BreakableItemType, BreakableItemSettings> ItemsById;
    RECORD(BreakableItemConfig, MinHits, MaxHits, ScalePerLevel, DropChance, ItemsById);

    int HitsToBreak(int heroLevel) const {
        return std::min(MaxHits, MinHits + static_cast<int>(ScalePerLevel * static_cast<float>(heroLevel)));
    }
};

using IBreakableItemConfig = BreakableItemConfig;

} // namespace brackwold
