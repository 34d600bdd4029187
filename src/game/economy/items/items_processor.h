#pragma once

#include "base/inject/inject.h"
#include "game/economy/i_processor.h"

namespace brackwold {

class ILogger;
class ItemCatalog;

/// Keeps nothing between calls, so a processor may call it again in the middle of a payout.
class ItemsProcessor final : public IItemsProcessor {
public:
    void Validate(const ItemList& items) const override;
    ItemList ProcessPayout(const ItemList& items, bool collapseCurrenciesAndTokens) override;
    void ProcessPayment(const ItemList& items) override;
    bool CanProcessPayout(const ItemList& items) const override;
    ItemList GetMissingItems(const ItemList& payment) const override;
    Observable<bool> ObserveCanProcessPayment(const ItemList& payment) const override;

private:
    IProcessor* FindProcessor(const Item& item) const;
    IProcessor* FindProcessorOrLog(const Item& item) const;
    Observable<std::int64_t> HeldAmount(int id) const;

    const ItemCatalog& _catalog = Inject();
    ILogger& _logger = Inject();
    std::vector<IProcessor*> _processors = InjectAll();
};

} // namespace brackwold
