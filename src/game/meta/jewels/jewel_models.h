#pragma once

#include "game/meta/jewels/i_jewels_model.h"
#include "game/meta/jewels/jewels_savegame.h"

#include <functional>

namespace brackwold {

class IEquipmentModel;

/// One owned jewel. Whether it is worn or may be picked is the jewels model's to say, and whether it can merge is the
/// jeweler's; its notification is written back to the savegame through the setter it is given.
class JewelItemModel final : public IJewelItemModel {
public:
    JewelItemModel(const JewelItemSavegame& stored, const JewelData& data, std::function<void(bool)> storeNotification);

    const std::string& InstanceId() const override { return _instanceId; }
    bool IsPreview() const override { return false; }
    const JewelData& Data() const override { return _data; }
    const ReactiveProperty<int>& Level() const override { return _level; }
    const ReactiveProperty<bool>& IsEquipped() const override { return _isEquipped; }
    const ReactiveProperty<bool>& CanMerge() const override { return _canMerge; }
    const ReactiveProperty<bool>& CanBulkMerge() const override { return _canBulkMerge; }
    const ReactiveProperty<bool>& NotificationVisible() const override { return _notification; }
    const ReactiveProperty<bool>& IsSelectable() const override { return _isSelectable; }
    const ReactiveProperty<float>& EffectValue() const override { return _effect; }

    void DismissNotification() override { _notification.Set(false); }
    void SetCanMerge(bool canMerge, bool canBulkMerge) override;

    void SetEquipped(bool isEquipped) { _isEquipped.Set(isEquipped); }
    void SetSelectable(bool isSelectable) { _isSelectable.Set(isSelectable); }

private:
    std::string _instanceId;
    const JewelData& _data;
    ReactiveProperty<int> _level;
    ReactiveProperty<bool> _isEquipped;
    ReactiveProperty<bool> _canMerge;
    ReactiveProperty<bool> _canBulkMerge;
    ReactivePropertyWrapper<bool> _notification;
    ReactiveProperty<bool> _isSelectable;
    ReactiveProperty<float> _effect;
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

/// A socket as the item dialog shows it for one item, open by that item's rarity whatever is worn.
class EquipmentInfoJewelSlotModel final : public IJewelSlotModel {
public:
    EquipmentInfoJewelSlotModel(EquipmentRarity itemRarity, const IJewelSlotModel& slot);

    JewelSlotId SlotId() const override { return _id; }
    const ReactiveProperty<bool>& IsUnlocked() const override { return _isUnlocked; }
    const ReactiveProperty<std::string>& EquippedJewelInstanceId() const override { return _jewel; }

private:
    JewelSlotId _id;
    ReactiveProperty<bool> _isUnlocked;
    ReactiveProperty<std::string> _jewel;
};

} // namespace brackwold
