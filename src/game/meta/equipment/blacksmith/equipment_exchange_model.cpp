/*
 * Runs the exchange tab's rules, from the price shown to the swap itself. The count of chosen
 * items drives the price through `RefreshPrice`, and a change of the gem balance only tests again
 * whether that price can be paid. `Exchange` reads the price last published, draws another item of
 * the slot, and hands the removal and the addition to the transaction as one callback. Clearing
 * the selection at the end sets the price back to zero by way of the same subscription.
 */
#include "game/meta/equipment/blacksmith/equipment_exchange_model.h"

#include "base/random/i_random.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_transaction_processor.h"
#include "game/meta/equipment/blacksmith/equipment_catalog.h"
#include "game/meta/equipment/blacksmith/equipment_grouping.h"
#include "game/meta/equipment/equipment_config.h"

#include <algorithm>
#include <stdexcept>

namespace brackwold {

// Two sources can change the answer to whether the player can pay. The choice changes the price
// and so goes through `RefreshPrice`; the gem balance leaves the price as it is, so its handler
// only repeats the payment check.
void EquipmentExchangeModel::Initialize() {
    _selectedItems.ObserveCountChanged(true).Subscribe([this](int) { RefreshPrice(); }).AddTo(_disposer);
    _currencies.GetCurrency(CurrencyType::Gems)
        .Changes()
        .Subscribe([this](std::int64_t) { _canExchange.Set(_transactions.CanProcessPayment(_exchangeCost.Value())); })
        .AddTo(_disposer);
}

EquipmentRarity EquipmentExchangeModel::MaximumRarity() const {
    return _config.BlacksmithSettings.MaximumExchangeAllowedRarity;
}

// The price depends on the rarity of the first chosen item and not on the count: if that rarity is
// listed with a bonus of 50, the cost is 50 gems with one item chosen and still 50 with two. An
// empty choice costs 0, and a rarity without a listed price throws.
void EquipmentExchangeModel::RefreshPrice() {
    int price = 0;
    if (_selectedItems.Count() > 0) {
        const EquipmentRarity rarity = _selectedItems[0]->Rarity();
        const auto& prices = _config.BlacksmithSettings.ExchangeCostPerRarity;
        const auto found = std::ranges::find(prices, rarity, &EquipmentRarityBonusData::EquipmentRarity);
        if (found == prices.end())
            throw std::out_of_range(fmt::format("The exchange has no price for rarity {}", rarity));
        price = found->Bonus;
    }
    _exchangeCost.Set(_catalog.Currency(CurrencyType::Gems, price));
    // Must follow the line above, because the check reads the cost that was just set.
    _canExchange.Set(_transactions.CanProcessPayment(_exchangeCost.Value()));
}

void EquipmentExchangeModel::AddItem(const EquipmentItemPtr& item) {
    if (item->Rarity() > MaximumRarity())
        throw std::logic_error(fmt::format("Cannot exchange items with higher rarity then {0}", MaximumRarity()));
    RequireRoomFor(item);
    _selectedItems.Add(item);
}

std::vector<std::pair<std::string, EquipmentItemPtr>> EquipmentExchangeModel::OrderedInventory() const {
    auto groups = GroupBySlotAndRarity(
        _equipment.Inventory(), [this](const IEquipmentItemModel& item) { return item.Rarity() <= MaximumRarity(); });
    // Higher rarities come first. Groups that tie keep the order in which the inventory first
    // showed them, since the sort is stable.
    std::ranges::stable_sort(groups, [](const auto& first, const auto& second) {
        if (first.front()->Rarity() != second.front()->Rarity())
            return first.front()->Rarity() > second.front()->Rarity();
        return first.size() > 2 && second.size() <= 2;
    });
    std::vector<std::pair<std::string, EquipmentItemPtr>> ordered;
    for (const auto& group : groups) {
        for (const EquipmentItemPtr& item : group)
            ordered.emplace_back(item->InstanceId(), item);
    }
    return ordered;
}

// The unnamed first argument is ignored: the match is worked out from the current selection, by
// slot and rarity, so items with different equipment ids can be paired. With nothing chosen yet,
// any item matches. Worn items are hidden.
EquipmentSelectability EquipmentExchangeModel::IsSelectableAndVisible(bool, bool visibilityFilter,
                                                                      const IEquipmentItemModel& item) const {
    const bool visible = visibilityFilter && item.Rarity() <= MaximumRarity() && !item.IsEquipped().Value();
    const bool matches = _selectedItems.Count() == 0 ||
                         (item.Type() == _selectedItems[0]->Type() && item.Rarity() == _selectedItems[0]->Rarity());
    return {.IsSelectable = matches, .IsVisible = visible};
}

// The checks, the draw and the catalogue lookup come before the transaction, so a throw from any
// of them leaves the inventory and the gems as they were.
ItemList EquipmentExchangeModel::Exchange() {
    if (_selectedItems.Count() < MaxSelectionCount)
        throw std::logic_error("Not enough items selected to Exchange");
    // Held as shared pointers of their own, so both items outlive their removal from the inventory
    // and the clearing of the selection.
    const EquipmentItemPtr first = _selectedItems[0];
    const EquipmentItemPtr second = _selectedItems[1];
    const EquipmentRarity rarity = first->Rarity();
    const EquipmentType slot = first->Type();

    // Neither chosen item can come back. If the slot has ids 4, 5, 6 and 7 and the choice is 4 and
    // 6, the candidates are 5 and 7; two copies of 4 leave 5, 6 and 7.
    std::vector<int> candidates;
    for (const EquipmentData& data : _config.Items) {
        if (data.Type == slot && data.Id != first->EquipmentId() && data.Id != second->EquipmentId())
            candidates.push_back(data.Id);
    }
    if (candidates.empty())
        throw std::logic_error(fmt::format("No other item of slot {} to exchange for", slot));
    // The drawn number is used as an index unchanged, so the upper bound of `Next` has to be
    // exclusive.
    const int picked = candidates[static_cast<std::size_t>(_random.Next(0, static_cast<int>(candidates.size())))];
    const ItemData& entry = GetEquipmentEntry(_catalog, picked, rarity);
    // The price is paid first: an exchange that cannot be paid moves nothing.
    const ItemDto price = _exchangeCost.Value();
    if (!_transactions.CanProcessPayment(price))
        throw std::logic_error("Not enough gems to exchange");

    // Noted before the items leave the inventory, so that the new item can be put on in place of a
    // worn one. The callback below captures `first` and `second` by reference and therefore has to
    // run before this method returns.
    const bool wasWorn = first->IsEquipped().Value() || second->IsEquipped().Value();
    _transactions.Process(TransactionData::EquipmentExchangeRefund(price, ItemList{})
                              .With([this, &first, &second, picked, rarity, wasWorn] {
                                  _equipment.RemoveItem(first->InstanceId());
                                  _equipment.RemoveItem(second->InstanceId());
                                  const std::string made = _equipment.AddItem(picked, rarity);
                                  if (wasWorn)
                                      _equipment.EquipItem(**_equipment.Inventory().Find(made));
                              }));
    // The level reported is the slot's level, held down to the cap of the rarity: a slot at 35
    // with a cap of 20 gives 20.
    const int level = std::min(_config.GetLevelCap(rarity), _equipment.SlotLevel(slot).Value());
    _selectedItems.Clear();
    return {{entry.Id, 1, level}};
}

} // namespace brackwold
