/*
 * Joins the shared selection rules to the exchange's own price and swap. `Initialize` has to run
 * before the two reactive properties follow the selection and the gems. The view side can read
 * them at any time, while `Exchange` makes its own payment check and does not rely on the
 * published flag.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/meta/equipment/blacksmith/equipment_selection_base.h"

namespace brackwold {

class ICurrenciesPersistence;
class IRandom;
class ITransactionProcessor;
class ItemCatalog;
struct EquipmentConfig;

/// The exchange tab: two items of one slot and rarity and a price in gems become a random other item of that slot.
class EquipmentExchangeModel final : public IEquipmentExchangeModel,
                                     public EquipmentSelectionBase,
                                     public IInitializable {
public:
    // Handed to the base as its limit and also the exact number that `Exchange` requires.
    static constexpr int MaxSelectionCount = 2;

    EquipmentExchangeModel() : EquipmentSelectionBase(MaxSelectionCount, "exchange") {}

    void Initialize() override;

    ItemList Exchange() override;
    const ReactiveProperty<bool>& HaveEnoughGemsToExchange() const override { return _canExchange; }
    const ReactiveProperty<ItemDto>& ExchangeCost() const override { return _exchangeCost; }

    // Refuses a rarity above the configured maximum before the base checks for room and
    // duplicates.
    void AddItem(const EquipmentItemPtr& item) override;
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
    // Set again when the number of chosen items or the gem balance changes.
    ReactiveProperty<bool> _canExchange;
    // Zero gems while nothing is chosen.
    ReactiveProperty<ItemDto> _exchangeCost;
};

} // namespace brackwold
