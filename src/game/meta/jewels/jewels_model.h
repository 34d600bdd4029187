/*
 * Presents the stored jewels section as reactive state: jewels by instance id, slot models by slot
 * id, and lists of what is worn. Readers get const references into the model, so what they hold
 * lasts no longer than the model does. Changes go through the equip, unequip, add and remove
 * calls, which name a jewel by its model or its instance id.
 */
#pragma once

#include "base/crypto/entropy.h"
#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "game/meta/jewels/i_jewels_model.h"
#include "game/meta/jewels/jewels_config.h"
#include "game/meta/jewels/jewels_savegame.h"

namespace brackwold {

class IEquipmentModel;
class IFlagsPersistence;
class IProgressPersistence;
struct FeatureUnlockConfig;
class JewelItemModel;
class JewelSlotModel;

/// The "Jewels" section as live values. Stored jewels that cannot be shown (a kind that is not configured, an instance
/// id seen before) and sockets that name no shown jewel stay in the section as they are, and are logged once.
class JewelsModel final : public IJewelsModel {
public:
    // Constructor and destructor are defined elsewhere because JewelSlotModel is only forward
    // declared here, and the unique_ptrs in _slots need the complete type to delete it.
    JewelsModel();
    ~JewelsModel() override;

    const OrderedDictionary<JewelSlotId, IJewelSlotModel*>& JewelsSlots() const override { return _slotViews; }
    const ReactiveOrderedDictionary<std::string, std::shared_ptr<IJewelItemModel>>& Inventory() const override {
        return _inventory;
    }
    const ReactiveProperty<std::vector<JewelType>>& EquippedUniqueJewels() const override { return _uniques; }
    const ReactiveProperty<std::vector<std::string>>& EquippedJewels() const override { return _equipped; }
    // Follows the worn list alone; whoever needs to hear of jewels gained or lost has to watch
    // Inventory().
    Observable<Unit> JewelsChanged() const override { return _equipped.Changes().AsUnit(); }
    const ReactiveProperty<bool>& IsUnlocked() const override { return _isUnlocked; }
    IJewelSlotModel& GetSlotModel(EquipmentRarity rarity, EquipmentType type) const override;

    void EquipJewel(JewelSlotId slot, const IJewelItemModel& jewel) override;
    void UnequipJewel(JewelSlotId slot) override;
    void UnequipJewel(const IJewelItemModel& jewel) override;
    std::string AddJewel(JewelType type, int level) override;
    void RemoveJewel(const std::string& instanceId) override;

private:
    void LoadInventory();
    void LoadSlots();
    void Show(const JewelItemSavegame& stored);
    JewelSlotModel& SlotOf(JewelSlotId slot) const;
    void MarkEquipped();

    JewelsSavegame& _savegame = Inject();
    const JewelsConfig& _config = Inject();
    const IEquipmentModel& _equipment = Inject();
    IEntropy& _entropy = Inject();
    IFlagsPersistence& _flags = Inject();
    IProgressPersistence& _progress = Inject();
    const FeatureUnlockConfig& _unlocks = Inject();
    IDisposer& _disposer = Inject();
    // Owns the slot models. _slotViews holds bare pointers that own nothing, and as it is declared
    // later it is destroyed first.
    std::vector<std::unique_ptr<JewelSlotModel>> _slots;
    OrderedDictionary<JewelSlotId, IJewelSlotModel*> _slotViews;
    ReactiveOrderedDictionary<std::string, std::shared_ptr<IJewelItemModel>> _inventory;
    ReactiveProperty<std::vector<JewelType>> _uniques;
    ReactiveProperty<std::vector<std::string>> _equipped;
    ReactiveProperty<bool> _isUnlocked;
};

} // namespace brackwold
