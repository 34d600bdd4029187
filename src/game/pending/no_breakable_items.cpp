/*
 * Binds a spawner for the gameplay scope that adds nothing to the background slices. It does not
 * remember them either, so its calls may come in any order.
 */
#include "base/inject/container.h"
#include "game/pending/pending_installer.h"
#include "game/run/pickups/i_breakable_item_spawner.h"

namespace brackwold {
namespace {

class NoBreakableItems final : public IBreakableItemSpawner {
public:
    void BackgroundSliceSpawned(LevelBackgroundSliceView&) override {}
    void BackgroundSliceDespawned(LevelBackgroundSliceView&) override {}
    void DespawnAll() override {}
};

const Pending breakableItems(PendingScope::Gameplay, [](Container& container) {
    container.BindInterfacesAsSingleTo<NoBreakableItems, IBreakableItemSpawner>();
});

} // namespace

} // namespace brackwold
