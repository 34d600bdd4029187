#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/inject/inject.h"
#include "game/run/level/i_level_asset_provider.h"

#include <vector>

namespace brackwold {

class IEnemyArchetypeMappingModel;
class ILevelInfoProvider;
class LootGoblinDeterminationModel;
struct EnemyCollectionConfig;
struct LevelConfig;

/// Collects, when the gameplay scene is built, every kind of enemy that the level can bring: those of its waves and
/// its bonus wave as they look in this mode, the first boss's minions, and the loot goblin when this run has one.
class LevelAssetProvider final : public ILevelAssetProvider {
public:
    LevelAssetProvider();

    int GetSortingOrder(EnemyNormalType type) const override;

    /// The level's kinds, in the order in which they are first named, with their draw orders.
    const OrderedDictionary<EnemyNormalType, int>& SortingOrders() const { return _sortingOrders; }

    /// Walkers before flyers, then by collider radius; equal kinds keep the order of `types`. Each takes its rank
    /// above `DefaultEnemySortingOrder`, or above `EliteEnemySortingOrder` when it is elite.
    static OrderedDictionary<EnemyNormalType, int> DrawOrders(const std::vector<EnemyNormalType>& types,
                                                              const EnemyCollectionConfig& catalogue);

private:
    std::vector<EnemyNormalType> CollectEnemyTypes(const LevelConfig& level) const;

    ILevelInfoProvider& _level = Inject();
    const IEnemyArchetypeMappingModel& _archetypes = Inject();
    const EnemyCollectionConfig& _catalogue = Inject();
    const LootGoblinDeterminationModel& _lootGoblin = Inject();
    OrderedDictionary<EnemyNormalType, int> _sortingOrders;
};

} // namespace brackwold
