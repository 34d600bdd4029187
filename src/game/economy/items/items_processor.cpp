/*
 * Routes lists of items to the processor that handles each one, for payouts and for payments. Both
 * check the whole list before the first processor is called, so an item that fails the check stops
 * the call with nothing changed. The questions about affordability change nothing: they add up the
 * price by id and compare it with the holdings that the processors report.
 */
#include "game/economy/items/items_processor.h"

#include "base/collections/sequences.h"
#include "base/reactive/combine.h"
#include "base/reactive/reactive_property.h"
#include "game/app/logging/i_logger.h"
#include "game/economy/item_catalog.h"
#include "game/economy/transaction_error.h"

#include <algorithm>

namespace brackwold {

// Weapons and tomes pass even when no processor handles them. A payout then logs an error for them
// and leaves them out of the granted list.
void ItemsProcessor::Validate(const ItemList& items) const {
    for (const ItemDto& amount : items) {
        const Item& item = _catalog.GetItem(amount.Id).Item;
        RequireNotNegative(amount.Amount);
        const bool isPowerUp = item.ItemType == ItemType::Weapons || item.ItemType == ItemType::Tomes;
        if (!isPowerUp && !FindProcessor(item))
            throw TransactionError(fmt::format("{} cannot be granted or paid.", item.Name()));
    }
}

ItemList ItemsProcessor::ProcessPayout(const ItemList& items, bool collapseCurrenciesAndTokens) {
    Validate(items);
    ItemList granted;
    for (const ItemDto& item : items) {
        const ItemData& entry = _catalog.GetItem(item.Id);
        if (IProcessor* processor = FindProcessorOrLog(entry.Item))
            std::ranges::copy(processor->ProcessPayout(entry, item), std::back_inserter(granted));
    }
    if (!collapseCurrenciesAndTokens)
        return granted;
    // Merging works on what the processors returned, not on what was asked for, since one item may
    // be granted as several others. Other types, such as heroes, keep their separate entries.
    return MergeDuplicates(granted, [this](int id) {
        const ItemType type = _catalog.GetItem(id).Item.ItemType;
        return type == ItemType::Currencies || type == ItemType::WeaponCards;
    });
}

void ItemsProcessor::ProcessPayment(const ItemList& items) {
    Validate(items);
    // Asking for a holding throws for an item that is no means of payment, which must show before any is taken.
    for (const ItemDto& amount : items)
        HeldAmount(amount.Id);
    for (const ItemDto& amount : items) {
        const Item& item = _catalog.GetItem(amount.Id).Item;
        if (IProcessor* processor = FindProcessorOrLog(item))
            processor->ProcessPayment(item, amount.Amount);
    }
}

// Answers without throwing, hence TryGetItem for ids that may be unknown. It is stricter than
// Validate about weapons and tomes, which need a processor here.
bool ItemsProcessor::CanProcessPayout(const ItemList& items) const {
    return std::ranges::all_of(items, [this](const ItemDto& item) {
        const ItemData* entry = _catalog.TryGetItem(item.Id);
        return entry && item.Amount >= 0 && FindProcessor(entry->Item);
    });
}

ItemList ItemsProcessor::GetMissingItems(const ItemList& payment) const {
    ItemList missing;
    // Lines of the same id are added up first: 30 and 50 of one currency against 60 held lack 20,
    // though each line alone would seem affordable.
    for (const ItemDto& price : SumById(payment)) {
        std::int64_t held = 0;
        // Reads the current value by subscribing and letting go at once. This relies on the stream
        // delivering its value during Subscribe; otherwise held would stay 0.
        HeldAmount(price.Id).Subscribe([&held](std::int64_t amount) { held = amount; }).Dispose();
        if (held < price.Amount)
            missing.push_back({price.Id, price.Amount - held});
    }
    return missing;
}

Observable<bool> ItemsProcessor::ObserveCanProcessPayment(const ItemList& payment) const {
    // An empty price can always be paid, and there are no streams to combine for it.
    if (payment.empty())
        return AlwaysTrueProperty();
    return CombineLatestValuesAreAllTrue(Mapped(SumById(payment), [this](const ItemDto& price) {
        return HeldAmount(price.Id).Map([amount = price.Amount](std::int64_t held) { return held >= amount; });
    }));
}

// The first processor that accepts the item wins, so where two accept the same item the order of
// the injected list decides.
IProcessor* ItemsProcessor::FindProcessor(const Item& item) const {
    IProcessor* const* found =
        FindFirst(_processors, [&](const IProcessor* processor) { return processor->Handles(item); });
    return found ? *found : nullptr;
}

IProcessor* ItemsProcessor::FindProcessorOrLog(const Item& item) const {
    IProcessor* processor = FindProcessor(item);
    if (!processor)
        _logger.Error("No processor for type(s) {}", item.ItemType);
    return processor;
}

Observable<std::int64_t> ItemsProcessor::HeldAmount(int id) const {
    const Item& item = _catalog.GetItem(id).Item;
    if (const IProcessor* processor = FindProcessor(item))
        return processor->HeldAmount(item);
    return ConstantProperty<std::int64_t{0}>();
}

} // namespace brackwold
