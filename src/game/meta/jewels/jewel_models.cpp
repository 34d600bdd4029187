/*
 * Holds the observable state of jewels and sockets. A jewel takes its level and effect from its
 * stored record, and is told from outside whether it is worn, selectable or able to merge. A
 * socket works out for itself whether it is open, by following the item worn in its slot.
 */
#include "game/meta/jewels/jewel_models.h"

#include "game/meta/equipment/i_equipment_model.h"

#include <algorithm>

namespace brackwold {

namespace {

float BoundedEffect(const JewelData& data, int level) {
    return data.GetEffectValue(std::clamp(level, 1, IJewelItemModel::MaxLevel));
}

} // namespace

float IJewelItemModel::GetEffectValueAtNextLevel() const {
    // At level 10 the sum of 11 is clamped back to 10, so the highest level shows its own value
    // again.
    return BoundedEffect(Data(), Level().Value() + 1);
}

JewelItemModel::JewelItemModel(const JewelItemSavegame& stored, const JewelData& data,
                               std::function<void(bool)> storeNotification)
    : _instanceId(stored.InstanceId),
      _data(data),
      _level(stored.Level),
      _notification(stored.Notification, [store = std::move(storeNotification)](const bool& value) { store(value); }),
      _isSelectable(true),
      _effect(BoundedEffect(data, stored.Level)) {}

void JewelItemModel::SetCanMerge(bool canMerge, bool canBulkMerge) {
    _canMerge.Set(canMerge);
    _canBulkMerge.Set(canBulkMerge);
}

JewelSlotModel::JewelSlotModel(JewelSlotId id, ReactiveProperty<std::string> jewel, const IEquipmentModel& equipment,
                               IDisposer& disposer)
    : _id(id), _jewel(std::move(jewel)) {
    _isUnlocked
        .Follow(equipment.EquippedItem(id.EquipmentType).Map([&equipment, id](const std::string& worn) {
            // An id that finds no item leaves the socket locked. The lambda holds the equipment by
            // reference, so the equipment must outlast the subscription.
            const auto* item = equipment.Inventory().Find(worn);
            return item && (*item)->Rarity() >= id.Rarity;
        }))
        .AddTo(disposer);
}

// Copies the values once, so it does not follow later changes of the socket.
EquipmentInfoJewelSlotModel::EquipmentInfoJewelSlotModel(EquipmentRarity itemRarity, const IJewelSlotModel& slot)
    : _id(slot.SlotId()),
      _isUnlocked(itemRarity >= slot.SlotId().Rarity),
      _jewel(slot.EquippedJewelInstanceId().Value()) {}

} // namespace brackwold
