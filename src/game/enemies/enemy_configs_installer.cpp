/*
 * Binds the shared enemy tuning, the catalogue, the boss tuning, the archetype mapping and the
 * loot goblin settings, each to the config path it is loaded from, so that other classes can have
 * them injected.
 */
#include "engine/assets/config.h"
#include "game/enemies/bosses/enemy_boss_config.h"
#include "game/enemies/enemy_archetype_mapping_config.h"
#include "game/enemies/enemy_collection_config.h"
#include "game/enemies/enemy_config.h"
#include "game/enemies/enemy_installer.h"
#include "game/run/loot_goblin/loot_goblin_config.h"

namespace brackwold {

void InstallEnemyConfigs(Container& container) {
    BindConfig<EnemyConfig>(container, "enemies/common");
    BindConfig<EnemyCollectionConfig>(container, "enemies/catalogue");
    BindConfig<EnemyBossConfig>(container, "enemies/boss_common");
    BindConfig<EnemyArchetypeMappingConfig>(container, "enemies/archetypes");
    BindConfig<LootGoblinConfig>(container, "run/loot_goblin");
}

} // namespace brackwold
