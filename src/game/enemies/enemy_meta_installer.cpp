/*
 * Binds the global enemies' savegame, the archetype mapping model and the loot goblin
 * determination model, which belong to the savegame scope rather than to one run.
 */
#include "game/enemies/enemy_installer.h"
#include "game/enemies/model/enemy_archetype_mapping_model.h"
#include "game/persistence/bind_savegame.h"
#include "game/run/loot_goblin/loot_goblin_determination_model.h"

namespace brackwold {

void InstallEnemyMeta(Container& container) {
    BindSavegame<GlobalEnemiesSavegame>(container);
    container.BindInterfacesAsSingleTo<EnemyArchetypeMappingModel, IEnemyArchetypeMappingModel>();
    container.BindInterfacesAsSingleTo<LootGoblinDeterminationModel>();
}

} // namespace brackwold
