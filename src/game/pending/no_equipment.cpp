/*
 * Binds an equipment model for the savegame scope that owns no items.
 */
#include "base/inject/container.h"
#include "game/meta/equipment/i_equipment_model.h"
#include "game/pending/pending_installer.h"

namespace brackwold {
namespace {

class NoEquipment final : public IEquipmentModel {
    using Items = ReactiveOrderedDictionary<std::string, std::shared_ptr<IEquipmentItemModel>>;

    const Items& Inventory() const override { return _inventory; }
    // Null stands for no active set, so the result must be checked before it is read.
    const EquipmentSetData* GetActiveSetData() const override { return nullptr; }

    // A member because Inventory() returns a reference. Nothing here adds to it.
    Items _inventory;
};

const Pending Equipment(PendingScope::Savegame, [](Container& container) {
    container.BindInterfacesAsSingleTo<NoEquipment, IEquipmentModel>();
});

} // namespace
} // namespace brackwold
