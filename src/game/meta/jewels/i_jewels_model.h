#pragma once

#include "base/reactive/reactive_ordered_dictionary.h"
#include "base/reactive/reactive_property.h"
#include "game/meta/jewels/jewel_type.h"
#include "game/powerups/stat_effect_data.h"

namespace brackwold {

struct JewelData {
    JewelType Type{};
    UpgradeableEffectData Effect;
};

/// One jewel that the player owns.
class IJewelItemModel {
public:
    virtual ~IJewelItemModel() = default;

    virtual const JewelData& Data() const = 0;
    /// From 1.
    virtual const ReactiveProperty<int>& Level() const = 0;
};

/// A socket for one jewel.
class IJewelSlotModel {
public:
    virtual ~IJewelSlotModel() = default;

    virtual const ReactiveProperty<bool>& IsUnlocked() const = 0;
    /// Empty while the slot is.
    virtual const ReactiveProperty<std::string>& EquippedJewelInstanceId() const = 0;
};

/// The player's jewels and their slots.
class IJewelsModel {
public:
    virtual ~IJewelsModel() = default;

    virtual const OrderedDictionary<int, IJewelSlotModel*>& JewelsSlots() const = 0;
    /// By instance id.
    virtual const ReactiveOrderedDictionary<std::string, std::shared_ptr<IJewelItemModel>>& Inventory() const = 0;
};

} // namespace brackwold
