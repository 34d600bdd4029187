/*
 * Binds PotionsConfig in the root scope, with no interface named and no values set here.
 */
#include "base/inject/container.h"
#include "game/pending/pending_installer.h"
#include "game/run/pickups/potions/potions_config.h"

namespace brackwold {
namespace {

const Pending Potions(PendingScope::Root,
                      [](Container& container) { container.BindInterfacesAsSingleTo<PotionsConfig>(); });

} // namespace
} // namespace brackwold
