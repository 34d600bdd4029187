#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "game/meta/equipment/equipment_savegame.h"
#include "game/meta/equipment/i_equipment_model.h"

#include <functional>

namespace brackwold {

class ICurrenciesPersistence;
class ITransactionProcessor;
class ItemCatalog;
struct EquipmentConfig;

/// One owned item. Its level and whether it is worn follow its slot, for as long as its disposer lasts.
class EquipmentItemModel final : public IEquipmentItemModel {
public:
    /// The data comes with its slot's main effect filled in; `writeNotification` stores the new-item flag.
    EquipmentItemModel(const EquipmentItemSavegame& stored, EquipmentData data, int maxLevel, IDisposer& parent,
                       std::function<void(bool)> writeNotification);

    /// Once, as soon as the slots are loaded.
    void Follow(const ReactiveProperty<std::string>& slot, ReactiveProperty<int>& slotLevel);

    const std::string& InstanceId() const override { return _instanceId; }
    bool IsPreview() const override { return false; }
    const EquipmentData& Data() const override { return _data; }
    EquipmentRarity Rarity() const override { return _rarity; }
    const ReactiveProperty<int>& Level() const override { return _level; }
    int MaxLevel() const override { return _maxLevel; }
    const ReactiveProperty<bool>& IsEquipped() const override { return _isEquipped; }
    float GetMainEffectValue() const override;
    float GetMainNextLevelValue() const override;

    bool IsMaxLevel() const override { return _level.Value() >= _maxLevel; }
    const ReactiveProperty<bool>& CanUpgrade() const override { return _canUpgrade; }
    void Upgrade() override;
    ItemList UpgradeMaxWithResources(const ItemList& resources) override;
    EquipmentCostData GetUpgradeCost(int currentLevel) const override;
    ItemList GetUpgradePayment() const override;
    const ReactiveProperty<bool>& NotificationVisible() const override { return _notificationVisible; }
    void DismissNotification() override;
    const ReactiveProperty<bool>& CanFuse() const override { return _canFuse; }
    void SetCanFuse(bool canFuse) override { _canFuse.Set(canFuse); }
    IDisposer* Disposer() override { return &_disposer; }
    void SetLevel(int level) override;

    void Dispose() { _disposer.Dispose(); }

private:
    bool IsAffordable() const;

    const EquipmentConfig& _config = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    // Later: the transactions are made of the item processors, which hold the equipment that holds this.
    Lazy<ITransactionProcessor> _transactions;
    const ItemCatalog& _catalog = Inject();
    std::string _instanceId;
    EquipmentRarity _rarity;
    EquipmentData _data;
    int _maxLevel;
    brackwold::Disposer _disposer;
    std::function<void(bool)> _writeNotification;
    ReactiveProperty<int>* _slotLevel = nullptr;
    ReactiveProperty<int> _level;
    ReactiveProperty<bool> _isEquipped;
    ReactiveProperty<bool> _canUpgrade;
    ReactiveProperty<bool> _canFuse;
    ReactiveProperty<bool> _isNew;
    ReactiveProperty<bool> _notificationVisible;
};

} // namespace brackwold
