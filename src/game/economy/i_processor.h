#pragma once

#include "base/reactive/observable.h"
#include "game/economy/item_data.h"
#include "game/economy/item_dto.h"

namespace brackwold {

/// Grants and takes one kind of item. The feature that owns a holding binds its processor in the savegame scope:
/// `container.BindInterfacesAsSingleTo<JewelsProcessor, IProcessor>()`. An item that none handles is refused.
class IProcessor {
public:
    virtual ~IProcessor() = default;

    virtual bool Handles(const Item& item) const = 0;
    /// Returns what the player really got.
    virtual ItemList ProcessPayout(const ItemData& entry, const ItemDto& item) = 0;

    /// An item that can be paid with overrides both of these, which otherwise throw. The stream starts with the
    /// amount of the moment.
    virtual Observable<std::int64_t> HeldAmount(const Item& item) const;
    virtual void ProcessPayment(const Item& item, std::int64_t amount);
};

/// Hands each item of a list to its processor. Features go through ITransactionProcessor; this is for an item that
/// stands for others, whose processor holds it as `Lazy<IItemsProcessor>`.
class IItemsProcessor {
public:
    virtual ~IItemsProcessor() = default;

    /// Throws unless each item is known, has a processor and is not negative. Weapons and tomes pass: they are never
    /// held, so processing skips them and logs an error.
    virtual void Validate(const ItemList& items) const = 0;
    virtual ItemList ProcessPayout(const ItemList& items, bool collapseCurrenciesAndTokens) = 0;
    virtual void ProcessPayment(const ItemList& items) = 0;

    virtual bool CanProcessPayout(const ItemList& items) const = 0;
    /// What the holdings lack of a price, summed by item.
    virtual ItemList GetMissingItems(const ItemList& payment) const = 0;
    /// Starts with the answer of the moment.
    virtual Observable<bool> ObserveCanProcessPayment(const ItemList& payment) const = 0;
};

} // namespace brackwold
