#pragma once

#include "base/inject/inject.h"
#include "game/meta/equipment/blacksmith/equipment_selection_base.h"
#include "game/meta/equipment/blacksmith/i_equipment_merge_listener.h"

#include <map>

namespace brackwold {

class IGameEventsModel;
class ITransactionProcessor;
class ItemCatalog;
struct EquipmentConfig;

/// The fuse tab: its choice of three copies, the fuse itself, and the flags that say which items can be fused.
class EquipmentFuseModel final : public IEquipmentFuseModel, public EquipmentSelectionBase, public IInitializable {
public:
    static constexpr int MaxSelectionCount = 3;

    EquipmentFuseModel() : EquipmentSelectionBase(MaxSelectionCount, "fuse") {}

    void Initialize() override;

    TransactionData Fuse() override;
    const ReactiveProperty<bool>& CanFuseAnyEquipment() const override { return _canFuseAnyEquipment; }
    ItemList AutoMerge() override;

    void AddItem(const EquipmentItemPtr& item) override;
    std::vector<std::pair<std::string, EquipmentItemPtr>> OrderedInventory() const override;
    EquipmentSelectability IsSelectableAndVisible(bool selectionFilter, bool visibilityFilter,
                                                  const IEquipmentItemModel& item) const override;

private:
    int CopiesOf(int equipmentId, EquipmentRarity rarity) const;
    /// Moves the chosen triple and writes it into the transaction.
    void FuseSelection(TransactionData& transaction);
    void Announce(const TransactionData& transaction);
    void RefreshCanFuse();

    IEquipmentModel& _equipment = Inject();
    IGameEventsModel& _events = Inject();
    const EquipmentConfig& _config = Inject();
    ITransactionProcessor& _transactions = Inject();
    const ItemCatalog& _catalog = Inject();
    std::vector<IEquipmentMergeListener*> _mergeListeners = InjectAll();
    IDisposer& _disposer = Inject();
    ReactiveProperty<bool> _canFuseAnyEquipment;
    /// Copies by equipment id and rarity, counted again after the inventory changes: every tile of the grid asks.
    mutable std::map<std::pair<int, EquipmentRarity>, int> _copies;
    mutable bool _copiesCounted = false;
};

} // namespace brackwold
