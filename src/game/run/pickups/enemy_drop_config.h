#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/records/record.h"
#include "engine/scene/template_ref.h"
#include "game/run/pickups/enemy_drop_item_type.h"

#include <vector>

namespace brackwold {

struct EnemyDropItemSettings {
    TemplateRef Template;
    /// Of experience or guild points. The other kinds have no use for it.
    int Amount = 0;
    /// How many are made before the run begins.
    int PoolSize = 0;

    RECORD(EnemyDropItemSettings, Required(Template), Amount, PoolSize);
};

struct ChestPickUpMapping {
    static constexpr int Default = -1;

    int Amount = 1;
    /// Cumulative: the rolls from the next lower bound up to this one give the amount.
    int ChancePerCent = Default;

    RECORD(ChestPickUpMapping, Amount, ChancePerCent);
};

/// What the things that enemies drop are worth.
struct EnemyDropConfig {
    OrderedDictionary<EnemyDropItemType, EnemyDropItemSettings> ItemsById;
    /// A share of the maximum health.
    float HealthPotionRestorePercentageAmount = 0.3f;
    std::vector<ChestPickUpMapping> ChestPickUpMappings;

    RECORD(EnemyDropConfig, ItemsById, HealthPotionRestorePercentageAmount, ChestPickUpMappings);

    /// The number of rewards in a chest for a roll from 0 to 99. Throws when no mapping covers it.
    int ChestAmountFor(int roll) const;
};

using IEnemyDropConfig = EnemyDropConfig;

} // namespace brackwold
