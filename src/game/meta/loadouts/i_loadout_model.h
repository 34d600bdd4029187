#pragma once

#include "base/reactive/reactive_collection.h"
#include "base/reactive/reactive_property.h"
#include "game/economy/item_dto.h"
#include "game/meta/equipment/blacksmith/i_equipment_merge_listener.h"
#include "game/meta/equipment/equipment_type.h"
#include "game/meta/loadouts/loadout_savegame.h"

#include <memory>

namespace brackwold {

class IEquipmentItemModel;
class IEquipmentModel;
class IJewelItemModel;
class IJewelsModel;

/// Whether the next save is free or buys a slot.
enum class SlotPriceType { Free, Currency };

/// The stored load-outs of the savegame. Every change is made to the record and announced by the list at once.
class ILoadOutPersistence {
public:
    virtual ~ILoadOutPersistence() = default;

    virtual const ReactiveCollection<brackwold::LoadOutSlot>& LoadOutSlot() const = 0;
    virtual const ReactiveProperty<int>& PurchasedSlotCount() const = 0;
    /// Below the count it overwrites that load-out and keeps its name; at the count it adds one with the given name.
    virtual void SaveLoadOutSlot(int slotIndex, const std::string& loadOutName) = 0;
    virtual void PurchaseSlot() = 0;
    virtual void DeleteLoadOutSlot(int slotIndex) = 0;
    virtual void RenameSlot(int slotIndex, const std::string& newName) = 0;
    /// The set-up as it stands, with no name; nothing is stored.
    virtual brackwold::LoadOutSlot GetLoadOutSlot() const = 0;
    /// Points every stored load-out that holds one of the destroyed items at the new one.
    virtual void ReplaceEquipment(const std::vector<std::string>& equipmentDestroyed,
                                  const std::string& newEquipment) = 0;
};

/// What a stored load-out or a preview holds that is still owned.
class ILoadOutContents {
public:
    virtual ~ILoadOutContents() = default;

    virtual const ReactiveProperty<brackwold::LoadOutSlot>& LoadOutSlot() const = 0;
    /// Null unless the load-out names an item for the slot and it is still owned.
    const IEquipmentItemModel* IsValidEquipment(EquipmentType type) const;
    /// Null unless the record names a jewel that is still owned.
    std::shared_ptr<IJewelItemModel> IsValidJewel(const JewelSlotSavegame& jewel) const;

protected:
    virtual const IEquipmentModel& Equipment() const = 0;
    virtual const IJewelsModel& Jewels() const = 0;
};

/// One stored load-out, as its card shows it.
class IFullLoadOutModel : public ILoadOutContents {
public:
    /// False for a load-out beyond the slots owned, after the battle pass ran out.
    virtual const ReactiveProperty<bool>& IsPurchased() const = 0;
    /// With the set-up as it stands; the name stays.
    virtual void OverwriteLoadOut() = 0;
    /// Puts the hero, the items and the jewels back; those no longer owned leave their slot empty.
    virtual void Load() = 0;
    virtual void Delete() = 0;
    virtual void Rename(const std::string& newName) = 0;
};

/// The card that shows what the battle pass's extra slot would hold.
class IBattlePassFullLoadOutModel : public ILoadOutContents {
public:
    virtual const ReactiveProperty<bool>& IsVisible() const = 0;
};

/// The load-outs of the main screen, and the price of the next slot. A fuse tells it which items became one, so that
/// stored load-outs name the new item.
class ILoadOutModel : public IEquipmentMergeListener {
public:
    virtual const ReactiveCollection<std::shared_ptr<IFullLoadOutModel>>& LoadOutModels() const = 0;
    virtual const ReactiveProperty<SlotPriceType>& PriceType() const = 0;
    virtual const ReactiveProperty<ItemDto>& SlotPrice() const = 0;
    virtual const ReactiveProperty<bool>& CanAfford() const = 0;
    /// From the chapter that opens load-outs.
    virtual const ReactiveProperty<bool>& IsUnlocked() const = 0;
    /// Stores the set-up as a new load-out, buying a slot first when all are taken; does nothing when that cannot be
    /// paid.
    virtual void Save() = 0;
};

} // namespace brackwold
