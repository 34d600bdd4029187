#pragma once

#include "base/lifetime/disposer.h"
#include "game/meta/equipment/equipment_savegame.h"
#include "game/meta/equipment/i_equipment_model.h"

namespace brackwold {

/// One owned item. Its level and whether it is worn follow its slot, for as long as its disposer lasts.
class EquipmentItemModel final : public IEquipmentItemModel {
public:
    /// The data comes with its slot's main effect filled in.
    EquipmentItemModel(const EquipmentItemSavegame& stored, EquipmentData data, int maxLevel, IDisposer& parent);

    /// Once, as soon as the slots are loaded.
    void Follow(const ReactiveProperty<std::string>& slot, const ReactiveProperty<int>& slotLevel);

    const std::string& InstanceId() const override { return _instanceId; }
    int EquipmentId() const override { return _data.Id; }
    EquipmentType Type() const override { return _data.Type; }
    const EquipmentData& Data() const override { return _data; }
    EquipmentRarity Rarity() const override { return _rarity; }
    const ReactiveProperty<int>& Level() const override { return _level; }
    int MaxLevel() const override { return _maxLevel; }
    const ReactiveProperty<bool>& IsEquipped() const override { return _isEquipped; }
    float GetMainEffectValue() const override;
    float GetMainNextLevelValue() const override;

    void Dispose() { _disposer.Dispose(); }

private:
    std::string _instanceId;
    EquipmentRarity _rarity;
    EquipmentData _data;
    int _maxLevel;
    Disposer _disposer;
    ReactiveProperty<int> _level;
    ReactiveProperty<bool> _isEquipped;
};

} // namespace brackwold
