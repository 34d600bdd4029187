#pragma once

#include "base/crypto/entropy.h"
#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "base/reactive/subject.h"
#include "game/meta/equipment/equipment_config.h"
#include "game/meta/equipment/equipment_savegame.h"
#include "game/meta/equipment/i_cheat_equipment_persistence.h"
#include "game/meta/equipment/i_equipment_model.h"

#include <array>

namespace brackwold {

class Container;
class IRandom;
class IFlagsPersistence;
class IProgressPersistence;
class ITutorialModel;
struct FeatureUnlockConfig;

/// The "Equipment" section as live values. Stored items that cannot be shown (an equipment that is not configured, an
/// instance id seen before) and slots that name no shown item stay in the section as they are, and are logged once.
class EquipmentModel final : public IEquipmentModel, public ICheatEquipmentPersistence {
public:
    EquipmentModel();

    const ReactiveProperty<std::string>& EquippedItem(EquipmentType slot) const override;
    const ReactiveOrderedDictionary<std::string, std::shared_ptr<IEquipmentItemModel>>& Inventory() const override {
        return _inventory;
    }
    const ReactiveProperty<int>& SlotLevel(EquipmentType slot) const override;
    const ReactiveProperty<int>& EquipmentLevel() const override { return _equipmentLevel; }
    Observable<Unit> EquipmentChanged() const override { return _equipmentChanged; }
    const EquipmentSetData* GetActiveSetData() const override;

    void EquipItem(const IEquipmentItemModel& item) override;
    void UnequipItem(EquipmentType slot) override;
    std::string AddItem(int equipmentId, EquipmentRarity rarity) override;
    void RemoveItem(const std::string& instanceId) override;
    void SetSlotLevel(EquipmentType slot, int level) override;

    const ReactiveProperty<bool>& UpgradeAvailable() const override { return _haveUpgrades; }
    const ReactiveProperty<bool>& CanEquipNotification() const override { return _canEquipNotification; }
    const ReactiveProperty<bool>& IsUnlocked() const override { return _isUnlocked; }

    void GetAllEquipment() override;
    void GetRandomEquipment() override;
    void GetRandomEquipmentToMerge() override;
    void GetAllEquipmentMaxed() override;

private:
    static constexpr std::size_t SlotCount = 6;
    static constexpr int CheatDraws = 10;
    static constexpr int MaxedLevel = 120;

    void RemoveAll();
    void AddRandom(int copies);

    void LoadInventory();
    void LoadSlots();
    void Show(const EquipmentItemSavegame& stored);
    const IEquipmentItemModel* Worn(EquipmentType slot) const;
    void CountLevels();
    void Watch(const std::shared_ptr<IEquipmentItemModel>& item);
    void RefreshBadges();

    EquipmentSavegame& _savegame = Inject();
    const EquipmentConfig& _config = Inject();
    IEntropy& _entropy = Inject();
    IRandom& _random = Inject();
    IFlagsPersistence& _flags = Inject();
    ITutorialModel& _tutorial = Inject();
    IProgressPersistence& _progress = Inject();
    const FeatureUnlockConfig& _unlocks = Inject();
    Container& _container = Inject();
    IDisposer& _disposer = Inject();
    std::array<ReactiveProperty<std::string>, SlotCount> _slots;
    std::array<ReactiveProperty<int>, SlotCount> _levels;
    ReactiveOrderedDictionary<std::string, std::shared_ptr<IEquipmentItemModel>> _inventory;
    ReactiveProperty<int> _equipmentLevel;
    Subject<Unit> _equipmentChanged;
    /// Fires when an item's badge or worn flag changes; the badges follow a frame later.
    Subject<Unit> _itemsChanged;
    ReactiveProperty<bool> _haveUpgrades;
    ReactiveProperty<bool> _canEquipNotification;
    ReactiveProperty<bool> _isUnlocked;
};

} // namespace brackwold
