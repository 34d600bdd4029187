/*
 * Binds a handler for the gameplay scope that applies no item on contact.
 */
#include "base/inject/container.h"
#include "game/pending/pending_installer.h"
#include "game/run/pickups/i_breakable_item_handler.h"

namespace brackwold {

namespace {

class NoBreakablePickUps final : public IBreakableItemHandler {
public:
    bool IsAppliedOnContact(const IPickUpItemView&) const override { return false; }
    // The view is not touched: it is neither removed nor marked as taken here.
    void PickUpItem(IPickUpItemView&) override {}
};

const Pending breakables(PendingScope::Gameplay, [](Container& container) {
    container.BindInterfacesAsSingleTo<NoBreakablePickUps, IBreakableItemHandler>();
});

} // namespace

} // namespace brackwold
