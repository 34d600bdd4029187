/*
 * Works out once, at construction, which kinds of enemy the level can bring and at what sorting
 * order each is drawn. The constructor gathers the kinds from the level's config, then DrawOrders
 * sorts and numbers them, and GetSortingOrder later just looks the result up. The level must
 * therefore be chosen before this object is built.
 */
#include "game/run/level/level_asset_provider.h"

#include "game/enemies/enemy_collection_config.h"
#include "game/enemies/i_enemy_archetype_mapping_model.h"
#include "game/meta/chapters/chapter_data.h"
#include "game/run/level/i_level_info_provider.h"
#include "game/run/level/level_config.h"
#include "game/run/loot_goblin/loot_goblin_config.h"
#include "game/run/loot_goblin/loot_goblin_determination_model.h"

#include <algorithm>
#include <tuple>

namespace brackwold {

namespace {

// Keeps the order of first mention, which later decides between kinds that sort as equal.
void AddOnce(std::vector<EnemyNormalType>& types, EnemyNormalType type) {
    if (std::ranges::count(types, type) == 0)
        types.push_back(type);
}

} // namespace

LevelAssetProvider::LevelAssetProvider() {
    _sortingOrders = DrawOrders(CollectEnemyTypes(*_level.ChapterData().LevelConfig), _catalogue);
}

int LevelAssetProvider::GetSortingOrder(EnemyNormalType type) const {
    if (const int* order = _sortingOrders.Find(type))
        return *order;
    // A kind that was not collected still gets a usable order: the base of its group, with no
    // lift.
    return _catalogue.Enemy(type).IsElite ? EliteEnemySortingOrder : DefaultEnemySortingOrder;
}

std::vector<EnemyNormalType> LevelAssetProvider::CollectEnemyTypes(const LevelConfig& level) const {
    std::vector<const LevelWaveData*> waves;
    waves.reserve(level.LevelWaves.size() + 1);
    for (const LevelWaveData& wave : level.LevelWaves)
        waves.push_back(&wave);
    if (level.HasBonusWave())
        waves.push_back(&level.BonusWaveConfig->LevelWaveData);

    std::vector<EnemyNormalType> types;
    for (const LevelWaveData* wave : waves) {
        for (const EnemySubWaveData& subWave : wave->SubWaves) {
            for (const EnemySpawnRateData& enemy : subWave.Enemies)
                AddOnce(types, _archetypes.GetVisualMapping(enemy.EnemyId));
        }
    }
    // Bosses summon their minions as they are, in every mode.
    if (const LevelWaveData* boss = level.FirstBossWave()) {
        for (const EnemyNormalType minion : _catalogue.Boss(boss->BossType).EnemiesSpawned)
            AddOnce(types, minion);
    }
    if (_lootGoblin.IsNeedToSpawnLootGoblinIn(_level.GameMode()))
        AddOnce(types, LootGoblinConfig::LootGoblinEnemyNormalType);
    return types;
}

OrderedDictionary<EnemyNormalType, int> LevelAssetProvider::DrawOrders(const std::vector<EnemyNormalType>& types,
                                                                       const EnemyCollectionConfig& catalogue) {
    std::vector<const CollectionEnemyData*> kinds;
    kinds.reserve(types.size());
    for (const EnemyNormalType type : types)
        kinds.push_back(&catalogue.Enemy(type));
    // False sorts before true, so kinds that ignore obstacles come last, whatever their radius.
    std::ranges::stable_sort(kinds, [](const CollectionEnemyData* a, const CollectionEnemyData* b) {
        return std::tuple(a->IgnoreObstacles, a->ColliderRadius) < std::tuple(b->IgnoreObstacles, b->ColliderRadius);
    });

    OrderedDictionary<EnemyNormalType, int> orders;
    // Adding the kinds here, before ranking, makes the dictionary follow `types` instead of the
    // sorted order.
    for (const EnemyNormalType type : types)
        orders.Add(type, 0);
    for (int rank = 0; rank < std::ssize(kinds); ++rank) {
        // Ranks run on across elites and others alike: normal, elite, normal get lifts 0, 1 and 2,
        // each above its own base. The cap keeps a lift below the span, so with a span of 10 the
        // ranks from 9 upwards would all share lift 9.
        const int lift = std::min(rank, EnemySortingOrderSpan - 1);
        orders[kinds[rank]->Type] = (kinds[rank]->IsElite ? EliteEnemySortingOrder : DefaultEnemySortingOrder) + lift;
    }
    return orders;
}

} // namespace brackwold
