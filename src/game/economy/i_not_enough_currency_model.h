#pragma once

#include "base/reactive/observable.h"
#include "game/economy/transaction_data.h"

#include <functional>
#include <optional>

namespace brackwold {

struct NotEnoughCurrencyDto {
    /// The whole price.
    ItemList Payment;
    /// Runs if the player goes on to the shop. It may be empty.
    std::function<void()> OpenShop;
};

/// Tells the player on the main screen what a price lacks, and how to get it.
class INotEnoughCurrencyModel {
public:
    virtual ~INotEnoughCurrencyModel() = default;

    virtual void Open(const TransactionItems& payment, std::function<void()> onOpenShop = nullptr) = 0;
    virtual Observable<NotEnoughCurrencyDto> OnOpenPanel() const = 0;

    /// Each with the amount that is lacking. Throws for an item that is not held as an amount.
    virtual ItemList GetMissingItems(const ItemList& payment) const = 0;
    /// Empty when the items cannot all be bought with gems.
    virtual std::optional<std::int64_t> TryGetGemPrice(const ItemList& missing) const = 0;
};

} // namespace brackwold
