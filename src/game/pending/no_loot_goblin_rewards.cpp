/*
 * Binds LootGoblinConfig in the root scope, with no interface named and no values set here.
 */
#include "base/inject/container.h"
#include "game/pending/pending_installer.h"
#include "game/run/loot_goblin/loot_goblin_config.h"

namespace brackwold {

namespace {

const Pending lootGoblin(PendingScope::Root,
                         [](Container& container) { container.BindInterfacesAsSingleTo<LootGoblinConfig>(); });

} // namespace

} // namespace brackwold
