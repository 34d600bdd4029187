#pragma once

#include "base/inject/inject.h"
#include "base/reactive/subject.h"
#include "game/economy/i_not_enough_currency_model.h"
#include "game/economy/igp_catalogue.h"

namespace brackwold {

class IItemsProcessor;
class IScalableRewardsCalculator;
class ItemCatalog;

/// Prices a shortfall at the rate of the largest of the shop's packs that does not exceed it, or else of the smallest.
class NotEnoughCurrencyModel final : public INotEnoughCurrencyModel {
public:
    void Open(const TransactionItems& payment, std::function<void()> onOpenShop) override;
    Observable<NotEnoughCurrencyDto> OnOpenPanel() const override { return _opened; }
    ItemList GetMissingItems(const ItemList& payment) const override;
    std::optional<std::int64_t> TryGetGemPrice(const ItemList& missing) const override;

private:
    /// Null for an item that gems do not buy.
    const IgpCatalogue::Packages* PacksFor(int itemId) const;
    std::int64_t GetGemPrice(const IgpCatalogue::Packages& packs, std::int64_t amount) const;

    const ItemCatalog& _catalog = Inject();
    const IgpCatalogue& _packages = Inject();
    IItemsProcessor& _items = Inject();
    IScalableRewardsCalculator& _calculator = Inject();
    Subject<NotEnoughCurrencyDto> _opened;
};

} // namespace brackwold
