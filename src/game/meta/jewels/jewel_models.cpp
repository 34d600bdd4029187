#include "game/meta/jewels/jewel_models.h"

#include "game/meta/equipment/i_equipment_model.h"

namespace brackwold {

JewelSlotModel::JewelSlotModel(JewelSlotId id, ReactiveProperty<std::string> jewel, const IEquipmentModel& equipment,
                               IDisposer& disposer)
    : _id(id), _jewel(std::move(jewel)) {
    _isUnlocked
        .Follow(equipment.EquippedItem(id.EquipmentType).Map([&equipment, id](const std::string& worn) {
            const auto* item = equipment.Inventory().Find(worn);
            return item && (*item)->Rarity() >= id.Rarity;
        }))
        .AddTo(disposer);
}

} // namespace brackwold
