#pragma once

namespace brackwold {

/// A developer's shortcuts for the inventory. Each replaces or adds to what is owned at once.
class ICheatEquipmentPersistence {
public:
    virtual ~ICheatEquipmentPersistence() = default;

    /// Two of every item at every rarity, in place of what was owned.
    virtual void GetAllEquipment() = 0;
    /// Ten items, each of a random configured id and rarity.
    virtual void GetRandomEquipment() = 0;
    /// Ten times three copies of a random id and rarity.
    virtual void GetRandomEquipmentToMerge() = 0;
    /// One of every item at `Mythic`, in place of what was owned, and every slot at level 120.
    virtual void GetAllEquipmentMaxed() = 0;
};

} // namespace brackwold
