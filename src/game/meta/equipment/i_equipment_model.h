#pragma once

#include "base/reactive/reactive_ordered_dictionary.h"
#include "base/reactive/reactive_property.h"
#include "game/meta/equipment/equipment_data.h"

namespace brackwold {

/// One item that the player owns.
class IEquipmentItemModel {
public:
    virtual ~IEquipmentItemModel() = default;

    virtual const EquipmentData& Data() const = 0;
    virtual EquipmentRarity Rarity() const = 0;
    virtual const ReactiveProperty<int>& Level() const = 0;
    virtual const ReactiveProperty<bool>& IsEquipped() const = 0;
    virtual float GetMainEffectValue() const = 0;
};

/// The player's equipment.
class IEquipmentModel {
public:
    virtual ~IEquipmentModel() = default;

    /// By instance id.
    virtual const ReactiveOrderedDictionary<std::string, std::shared_ptr<IEquipmentItemModel>>& Inventory() const = 0;
    /// Null unless enough of the worn items share a set.
    virtual const EquipmentSetData* GetActiveSetData() const = 0;
};

} // namespace brackwold
