#pragma once

#include "base/reactive/reactive_ordered_dictionary.h"
#include "base/reactive/reactive_property.h"
#include "engine/render/sprite_ref.h"
#include "game/meta/jewels/jewel_slot_id.h"
#include "game/meta/jewels/jewel_type.h"
#include "game/powerups/stat_effect_data.h"

#include <string>
#include <vector>

namespace brackwold {

/// Types from `DoublePhysicalProjectileChance` on are unique: only one jewel of each can be worn.
bool IsUnique(JewelType type);

struct JewelData {
    JewelType Type{};
    std::string NameKey;
    /// Keeps the kind out of the jewel chest's draws.
    bool ExcludeFromGacha = true;
    UpgradeableEffectData Effect;
    /// One for each band of levels: up to 3, up to 6, up to 9, and 10.
    std::vector<SpriteRef> Icons;
    RECORD(JewelData, Type, NameKey, ExcludeFromGacha, Effect, Icons);

    /// In the player's language.
    std::string Name() const;
    /// Unbounded, for previews of any level.
    float GetEffectValue(int level) const { return Effect.GetValueAtLevel(level); }
    /// The picture and the colours of a level's band; a level past the highest shows as the lowest band.
    const SpriteRef& GetIcon(int level) const;
    EquipmentRarity GetRarity(int level) const;
};

/// One jewel that the player owns.
class IJewelItemModel {
public:
    static constexpr int MaxLevel = 10;

    virtual ~IJewelItemModel() = default;

    virtual const std::string& InstanceId() const = 0;
    /// Shown by an offer before the player owns it, so that nothing can equip it.
    virtual bool IsPreview() const = 0;
    virtual const JewelData& Data() const = 0;
    brackwold::JewelType JewelType() const { return Data().Type; }
    /// From 1.
    virtual const ReactiveProperty<int>& Level() const = 0;
    bool IsMaxLevel() const { return Level().Value() >= MaxLevel; }
    virtual const ReactiveProperty<bool>& IsEquipped() const = 0;
    /// Another unworn jewel of its kind and level is there to merge with; set by the jeweler.
    virtual const ReactiveProperty<bool>& CanMerge() const = 0;
    /// The same, for a jewel that is not worn and is of a level that bulk merging takes.
    virtual const ReactiveProperty<bool>& CanBulkMerge() const = 0;
    /// Not looked at yet.
    virtual const ReactiveProperty<bool>& NotificationVisible() const = 0;
    /// False while another jewel of its unique kind is worn, and for that one too.
    virtual const ReactiveProperty<bool>& IsSelectable() const = 0;
    /// Its effect at its level, which counts as 1 to 10 whatever is stored.
    virtual const ReactiveProperty<float>& EffectValue() const = 0;
    float GetEffectValueAtNextLevel() const;

    virtual void DismissNotification() = 0;
    virtual void SetCanMerge(bool canMerge, bool canBulkMerge) = 0;
};

/// A socket for one jewel.
class IJewelSlotModel {
public:
    virtual ~IJewelSlotModel() = default;

    virtual JewelSlotId SlotId() const = 0;
    /// Open while the item worn in its slot has at least the socket's rarity.
    virtual const ReactiveProperty<bool>& IsUnlocked() const = 0;
    /// Empty while the slot is.
    virtual const ReactiveProperty<std::string>& EquippedJewelInstanceId() const = 0;
};

/// The player's jewels and their slots.
class IJewelsModel {
public:
    virtual ~IJewelsModel() = default;

    /// Every socket of every slot, slot by slot.
    virtual const OrderedDictionary<JewelSlotId, IJewelSlotModel*>& JewelsSlots() const = 0;
    /// By instance id.
    virtual const ReactiveOrderedDictionary<std::string, std::shared_ptr<IJewelItemModel>>& Inventory() const = 0;
    /// The types of the worn unique jewels, in the order of the sockets.
    virtual const ReactiveProperty<std::vector<JewelType>>& EquippedUniqueJewels() const = 0;
    /// The jewel of every socket in the order of the sockets, an empty text for an empty one.
    virtual const ReactiveProperty<std::vector<std::string>>& EquippedJewels() const = 0;
    /// Once for every change of what the sockets hold.
    virtual Observable<Unit> JewelsChanged() const = 0;
    /// From the chapter that opens jewels.
    virtual const ReactiveProperty<bool>& IsUnlocked() const = 0;
    /// Throws for a socket that worn items do not have.
    virtual IJewelSlotModel& GetSlotModel(EquipmentRarity rarity, EquipmentType type) const = 0;

    /// Takes the jewel out of any other socket first, as one jewel sits in one socket.
    virtual void EquipJewel(JewelSlotId slot, const IJewelItemModel& jewel) = 0;
    virtual void UnequipJewel(JewelSlotId slot) = 0;
    /// Empties the first socket that holds it; throws when none does.
    virtual void UnequipJewel(const IJewelItemModel& jewel) = 0;
    /// Returns the new jewel's instance id.
    virtual std::string AddJewel(JewelType type, int level) = 0;
    /// Empties its socket first.
    virtual void RemoveJewel(const std::string& instanceId) = 0;
};

} // namespace brackwold
