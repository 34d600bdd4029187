#pragma once

#include "base/reactive/reactive_ordered_dictionary.h"
#include "base/reactive/reactive_property.h"
#include "game/meta/equipment/equipment_data.h"

namespace brackwold {

/// One item that the player owns.
class IEquipmentItemModel {
public:
    virtual ~IEquipmentItemModel() = default;

    virtual const std::string& InstanceId() const = 0;
    virtual int EquipmentId() const = 0;
    virtual EquipmentType Type() const = 0;
    virtual const EquipmentData& Data() const = 0;
    virtual EquipmentRarity Rarity() const = 0;
    /// The level of its slot, capped by its rarity.
    virtual const ReactiveProperty<int>& Level() const = 0;
    virtual int MaxLevel() const = 0;
    virtual const ReactiveProperty<bool>& IsEquipped() const = 0;
    virtual float GetMainEffectValue() const = 0;
    virtual float GetMainNextLevelValue() const = 0;
};

/// The player's equipment: what is owned, what is worn, and how far each slot is levelled.
class IEquipmentModel {
public:
    virtual ~IEquipmentModel() = default;

    /// The instance id worn in a slot; empty when none is.
    virtual const ReactiveProperty<std::string>& EquippedItem(EquipmentType slot) const = 0;
    /// By instance id. Stored items whose equipment the configuration lacks are kept out.
    virtual const ReactiveOrderedDictionary<std::string, std::shared_ptr<IEquipmentItemModel>>& Inventory() const = 0;
    virtual const ReactiveProperty<int>& SlotLevel(EquipmentType slot) const = 0;
    /// The sum of the levels of the worn items.
    virtual const ReactiveProperty<int>& EquipmentLevel() const = 0;
    /// Once for every change of a slot's worn item.
    virtual Observable<Unit> EquipmentChanged() const = 0;
    /// Null unless enough of the worn items share a set; `None` is no set.
    virtual const EquipmentSetData* GetActiveSetData() const = 0;
    /// Once the normal chapters have reached the feature's unlock chapter.
    virtual const ReactiveProperty<bool>& IsUnlocked() const = 0;

    /// Replaces whatever the item's slot held.
    virtual void EquipItem(const IEquipmentItemModel& item) = 0;
    virtual void UnequipItem(EquipmentType slot) = 0;
    /// Returns the new item's instance id.
    virtual std::string AddItem(int equipmentId, EquipmentRarity rarity) = 0;
    /// Empties its slot first.
    virtual void RemoveItem(const std::string& instanceId) = 0;
    virtual void SetSlotLevel(EquipmentType slot, int level) = 0;
};

} // namespace brackwold
