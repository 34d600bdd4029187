#include "game/meta/equipment/equipment_item_model.h"

#include <algorithm>

namespace brackwold {

EquipmentItemModel::EquipmentItemModel(const EquipmentItemSavegame& stored, EquipmentData data, int maxLevel,
                                       IDisposer& parent)
    : _instanceId(stored.InstanceId),
      _rarity(stored.Rarity),
      _data(std::move(data)),
      _maxLevel(maxLevel),
      _disposer(parent) {}

void EquipmentItemModel::Follow(const ReactiveProperty<std::string>& slot, const ReactiveProperty<int>& slotLevel) {
    _level.Follow(slotLevel.Map([this](int level) { return std::min(level, _maxLevel); })).AddTo(_disposer);
    _isEquipped.Follow(slot.Map([this](const std::string& worn) { return worn == _instanceId; })).AddTo(_disposer);
}

float EquipmentItemModel::GetMainEffectValue() const {
    const EquipmentMainEffectValue& value = _data.MainEffect.ValueOf(_rarity);
    return value.BaseValue + value.IncreasePerLevel * static_cast<float>(_level.Value() - 1);
}

float EquipmentItemModel::GetMainNextLevelValue() const {
    if (_level.Value() >= _maxLevel)
        return GetMainEffectValue();
    const EquipmentMainEffectValue& value = _data.MainEffect.ValueOf(_rarity);
    return value.BaseValue + value.IncreasePerLevel * static_cast<float>(_level.Value());
}

} // namespace brackwold
