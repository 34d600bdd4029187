#pragma once

#include "base/reactive/reactive_ordered_dictionary.h"
#include "base/reactive/reactive_property.h"
#include "game/economy/item_dto.h"
#include "game/meta/equipment/equipment_data.h"

namespace brackwold {

class IDisposer;

/// One item that the player owns, or one that an offer shows.
class IEquipmentItemModel {
public:
    virtual ~IEquipmentItemModel() = default;

    /// Empty for a preview.
    virtual const std::string& InstanceId() const = 0;
    /// Shown by an offer before the player owns it, so that nothing can upgrade or equip it.
    virtual bool IsPreview() const = 0;
    virtual const EquipmentData& Data() const = 0;
    int EquipmentId() const { return Data().Id; }
    EquipmentType Type() const { return Data().Type; }
    virtual EquipmentRarity Rarity() const = 0;
    /// The level of its slot, capped by its rarity.
    virtual const ReactiveProperty<int>& Level() const = 0;
    virtual int MaxLevel() const = 0;
    virtual const ReactiveProperty<bool>& IsEquipped() const = 0;
    virtual float GetMainEffectValue() const = 0;
    virtual float GetMainNextLevelValue() const = 0;

    virtual bool IsMaxLevel() const = 0;
    /// Below its cap, with the coins and the slot's scrolls for the next step.
    virtual const ReactiveProperty<bool>& CanUpgrade() const = 0;
    /// Pays the next step and raises the slot's level, so that every item of the slot follows. Throws unless
    /// `CanUpgrade`, and then nothing is paid.
    virtual void Upgrade() = 0;
    /// Raises the slot as far as the coins and scrolls in the list pay, without a transaction: the caller pays.
    /// Returns what is left of them.
    virtual ItemList UpgradeMaxWithResources(const ItemList& resources) = 0;
    /// The step from that level; levels past the table cost its last step.
    virtual EquipmentCostData GetUpgradeCost(int currentLevel) const = 0;
    /// The coins, then the slot's scrolls, of the next step.
    virtual ItemList GetUpgradePayment() const = 0;
    /// New, or worn and upgradable.
    virtual const ReactiveProperty<bool>& NotificationVisible() const = 0;
    virtual void DismissNotification() = 0;
    /// Set by the blacksmith: two more copies of it are owned.
    virtual const ReactiveProperty<bool>& CanFuse() const = 0;
    virtual void SetCanFuse(bool canFuse) = 0;
    /// Ends when the item leaves the inventory. Null for a preview, which never does.
    virtual IDisposer* Disposer() = 0;
    /// Writes its slot's level, unchecked.
    virtual void SetLevel(int level) = 0;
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

    /// Replaces whatever the item's slot held, and completes the lesson on equipping.
    virtual void EquipItem(const IEquipmentItemModel& item) = 0;
    virtual void UnequipItem(EquipmentType slot) = 0;
    /// Returns the new item's instance id.
    virtual std::string AddItem(int equipmentId, EquipmentRarity rarity) = 0;
    /// Empties its slot first.
    virtual void RemoveItem(const std::string& instanceId) = 0;
    virtual void SetSlotLevel(EquipmentType slot, int level) = 0;

    /// The badge of the equipment button: a slot could be filled, or a worn item is new or upgradable. It follows a
    /// frame after the items, so that a run of changes costs one look.
    virtual const ReactiveProperty<bool>& UpgradeAvailable() const = 0;
    /// An empty slot has an owned item to fill it.
    virtual const ReactiveProperty<bool>& CanEquipNotification() const = 0;
    /// The normal chapters have come as far as the equipment's unlock chapter.
    virtual const ReactiveProperty<bool>& IsUnlocked() const = 0;
};

} // namespace brackwold
