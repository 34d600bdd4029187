/*
 * Declares the model that owns the live item objects and turns the stored equipment section into
 * observable values. Callers read properties and change them through the methods, while the
 * private steps load the section, build items and recompute what is derived. Slots and levels are
 * arrays indexed by the numeric value of `EquipmentType`.
 */
#pragma once

#include "base/crypto/entropy.h"
#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "base/reactive/subject.h"
#include "game/meta/equipment/equipment_config.h"
#include "game/meta/equipment/equipment_savegame.h"
#include "game/meta/equipment/i_equipment_model.h"

#include <array>

namespace brackwold {

class IFlagsPersistence;
class IProgressPersistence;
struct FeatureUnlockConfig;

/// The "Equipment" section as live values. Stored items that cannot be shown (an equipment that is not configured, an
/// instance id seen before) and slots that name no shown item stay in the section as they are, and are logged once.
class EquipmentModel final : public IEquipmentModel {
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
    const ReactiveProperty<bool>& IsUnlocked() const override { return _isUnlocked; }

    void EquipItem(const IEquipmentItemModel& item) override;
    void UnequipItem(EquipmentType slot) override;
    std::string AddItem(int equipmentId, EquipmentRarity rarity) override;
    void RemoveItem(const std::string& instanceId) override;
    void SetSlotLevel(EquipmentType slot, int level) override;

private:
    // Must equal the number of `EquipmentType` values, because loops over the enum index the
    // arrays without a check. A seventh slot needs a 7 here.
    static constexpr std::size_t SlotCount = 6;

    void LoadInventory();
    void LoadSlots();
    // Takes a record whose equipment is configured and whose instance id is not in `_inventory`
    // yet; both callers make sure of that.
    void Show(const EquipmentItemSavegame& stored);
    const IEquipmentItemModel* Worn(EquipmentType slot) const;
    void CountLevels();

    EquipmentSavegame& _savegame = Inject();
    const EquipmentConfig& _config = Inject();
    IEntropy& _entropy = Inject();
    IFlagsPersistence& _flags = Inject();
    IDisposer& _disposer = Inject();
    IProgressPersistence& _progress = Inject();
    const FeatureUnlockConfig& _unlocks = Inject();
    // Hold instance ids, with empty text for an empty slot.
    std::array<ReactiveProperty<std::string>, SlotCount> _slots;
    std::array<ReactiveProperty<int>, SlotCount> _levels;
    ReactiveOrderedDictionary<std::string, std::shared_ptr<IEquipmentItemModel>> _inventory;
    // Derived by `CountLevels` and never stored.
    ReactiveProperty<int> _equipmentLevel;
    // Fires for slots only; a change of level moves `_equipmentLevel` without it.
    Subject<Unit> _equipmentChanged;
    ReactiveProperty<bool> _isUnlocked;
};

} // namespace brackwold
