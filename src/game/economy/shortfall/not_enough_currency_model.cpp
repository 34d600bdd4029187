/*
 * Announces that a payment falls short, and works out what is missing and what it would cost in
 * gems. The missing items come from the items processor, and the price comes from the shop's own
 * packs, with payouts scaled as the shop scales them.
 */
#include "game/economy/shortfall/not_enough_currency_model.h"

#include "game/economy/currency_type_extensions.h"
#include "game/economy/i_processor.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/item_catalog.h"

namespace brackwold {

void NotEnoughCurrencyModel::Open(const TransactionItems& payment, std::function<void()> onOpenShop) {
    _opened.OnNext({payment.List, std::move(onOpenShop)});
}

ItemList NotEnoughCurrencyModel::GetMissingItems(const ItemList& payment) const {
    return _items.GetMissingItems(payment);
}

// One item without packs leaves the whole shortfall without a price, as gems must cover all of it
// or none. An empty list has no price either.
std::optional<std::int64_t> NotEnoughCurrencyModel::TryGetGemPrice(const ItemList& missing) const {
    std::int64_t gems = 0;
    for (const ItemDto& item : missing) {
        const IgpCatalogue::Packages* packs = PacksFor(item.Id);
        if (!packs || packs->empty())
            return std::nullopt;
        gems += GetGemPrice(*packs, item.Amount);
    }
    return gems > 0 ? std::optional(gems) : std::nullopt;
}

const IgpCatalogue::Packages* NotEnoughCurrencyModel::PacksFor(int itemId) const {
    const Item& item = _catalog.GetItem(itemId).Item;
    if (item.Is(CurrencyType::Coins))
        return &_packages.CoinShopPackages;
    if (item.Is(CurrencyType::HeroOrb))
        return &_packages.OrbShopPackages;
    if (item.ItemType == ItemType::Currencies && IsScroll(item.CurrencyType))
        return &_packages.ScrollsShopPackages;
    return nullptr;
}

std::int64_t NotEnoughCurrencyModel::GetGemPrice(const IgpCatalogue::Packages& packs, std::int64_t amount) const {
    std::int64_t price = 0;
    for (const IgpDefinitionData& pack : packs) {
        std::int64_t total = 0;
        for (const ItemDto& item : _calculator.ReplaceDTOs(pack.Payout, ScalableMethod::Monetization, true))
            total += item.Amount;
        // Packs must run from small to large, as the last one that fits wins. With 100 for 10 gems
        // and 500 for 40, lacking 300 takes the first rate: (10 * 300 + 99) / 100 = 30 gems,
        // rounded up.
        if (total > 0 && (price == 0 || total <= amount))
            price = (pack.Payment.Amount * amount + total - 1) / total;
    }
    return price;
}

} // namespace brackwold
