#pragma once

#include "base/inject/inject.h"
#include "game/meta/equipment/blacksmith/i_equipment_selection_model.h"

namespace brackwold {

class ICurrenciesPersistence;
class IRandom;
class ITransactionProcessor;
class ItemCatalog;
struct EquipmentConfig;

/// The exchange tab: two items of one slot and rarity and a price in gems become a random other item of that slot.
class EquipmentExchangeModel final : public IEquipmentExchangeModel,
                                     public IEquipmentSelectionModel,
                                     public IInitializable {
public:
    static constexpr int MaxSelectionCount = 2;

    void Initialize() override;

    ItemList Exchange() override;
    const ReactiveProperty<bool>& HaveEnoughGemsToExchange() const override { return _canExchange; }
    const ReactiveProperty<ItemDto>& ExchangeCost() const override { return _exchangeCost; }

    const ReactiveCollection<EquipmentItemPtr>& SelectedItems() const override { return _selectedItems; }
    void AddItem(const EquipmentItemPtr& item) override;
    void RemoveItem(const EquipmentItemPtr& item) override;
    void RemoveAll() override { _selectedItems.Clear(); }
    int MaxSelection() const override { return MaxSelectionCount; }
    std::vector<std::pair<std::string, EquipmentItemPtr>> OrderedInventory() const override;
    EquipmentSelectability IsSelectableAndVisible(bool selectionFilter, bool visibilityFilter,
                                                  const IEquipmentItemModel& item) const override;

private:
    EquipmentRarity MaximumRarity() const;
    void RefreshPrice();

    IEquipmentModel& _equipment = Inject();
    const EquipmentConfig& _config = Inject();
    ITransactionProcessor& _transactions = Inject();
    const ItemCatalog& _catalog = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    IRandom& _random = Inject();
    IDisposer& _disposer = Inject();
    ReactiveCollection<EquipmentItemPtr> _selectedItems;
    ReactiveProperty<bool> _canExchange;
    ReactiveProperty<ItemDto> _exchangeCost;
};

} // namespace brackwold
