#pragma once

#include "game/meta/jewels/i_jewels_model.h"
#include "game/meta/jewels/jewels_savegame.h"

namespace brackwold {

class IEquipmentModel;

/// One owned jewel. Whether it is worn is the jewels model's to say.
class JewelItemModel final : public IJewelItemModel {
public:
    JewelItemModel(const JewelItemSavegame& stored, const JewelData& data)
        : _instanceId(stored.InstanceId), _data(data), _level(stored.Level) {}

    const std::string& InstanceId() const override { return _instanceId; }
    const JewelData& Data() const override { return _data; }
    const ReactiveProperty<int>& Level() const override { return _level; }
    const ReactiveProperty<bool>& IsEquipped() const override { return _isEquipped; }

    void SetEquipped(bool isEquipped) { _isEquipped.Set(isEquipped); }

private:
    std::string _instanceId;
    const JewelData& _data;
    ReactiveProperty<int> _level;
    ReactiveProperty<bool> _isEquipped;
};

/// One socket, open while the item worn in its slot is of at least its rarity.
class JewelSlotModel final : public IJewelSlotModel {
public:
    JewelSlotModel(JewelSlotId id, ReactiveProperty<std::string> jewel, const IEquipmentModel& equipment,
                   IDisposer& disposer);

    JewelSlotId SlotId() const override { return _id; }
    const ReactiveProperty<bool>& IsUnlocked() const override { return _isUnlocked; }
    const ReactiveProperty<std::string>& EquippedJewelInstanceId() const override { return _jewel; }

    void Set(std::string instanceId) { _jewel.Set(std::move(instanceId)); }

private:
    JewelSlotId _id;
    ReactiveProperty<std::string> _jewel;
    ReactiveProperty<bool> _isUnlocked;
};

} // namespace brackwold
