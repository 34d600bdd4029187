/*
 * Binds a jewels model for the savegame scope with no slots and no jewels.
 */
#include "base/inject/container.h"
#include "game/meta/jewels/i_jewels_model.h"
#include "game/pending/pending_installer.h"

namespace brackwold {
namespace {

class NoJewels final : public IJewelsModel {
    using Items = ReactiveOrderedDictionary<std::string, std::shared_ptr<IJewelItemModel>>;

    // There are no slots at all, which differs from slots that stand empty: a lookup by any index
    // finds nothing.
    const OrderedDictionary<int, IJewelSlotModel*>& JewelsSlots() const override { return _slots; }
    const Items& Inventory() const override { return _inventory; }

    OrderedDictionary<int, IJewelSlotModel*> _slots;
    Items _inventory;
};

const Pending Jewels(PendingScope::Savegame,
                     [](Container& container) { container.BindInterfacesAsSingleTo<NoJewels, IJewelsModel>(); });

} // namespace
} // namespace brackwold
