/*
 * Pays out custom items that stand for currencies. The placeholder becomes an amount, Grant adds
 * that to the holdings, and the list returned names the real currencies, so the caller sees what
 * was received.
 */
#include "game/economy/items/custom_item_processor.h"

#include "game/economy/currency_type_extensions.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/item_catalog.h"

namespace brackwold {

bool CustomItemProcessor::Handles(const Item& item) const {
    using enum CustomItemType;
    return item.Is(RandomScroll) || item.Is(ScalableRandomScroll) || item.Is(ScalableHeroOrbs) || item.Is(CoinBonus);
}

ItemList CustomItemProcessor::ProcessPayout(const ItemData& entry, const ItemDto& item) {
    switch (entry.Item.CustomItemType) {
    case CustomItemType::RandomScroll: return DealScrolls(item.Amount);
    case CustomItemType::ScalableRandomScroll: return DealScrolls(ScaledAmount(item));
    case CustomItemType::ScalableHeroOrbs: return {Grant(CurrencyType::HeroOrb, ScaledAmount(item))};
    // Of the handled items, just CoinBonus gets here. It is returned as it came, and no currency
    // is added.
    default: return {item};
    }
}

ItemList CustomItemProcessor::DealScrolls(std::int64_t count) {
    constexpr auto Kinds = std::ssize(ScrollCurrencies);
    ItemList dealt;
    for (int position = 0; position < Kinds; ++position) {
        // The remainder goes one each to the first kinds: with three kinds, 8 would be dealt as 3,
        // 3 and 2. Kinds whose share is zero are left out, so a count of 0 returns an empty list.
        const std::int64_t share = count / Kinds + (position < count % Kinds ? 1 : 0);
        if (share > 0)
            dealt.push_back(Grant(ScrollCurrencies[position], share));
    }
    return dealt;
}

ItemDto CustomItemProcessor::Grant(CurrencyType currency, std::int64_t amount) {
    _currencies.AddCurrency(amount, currency, true);
    return _catalog.Currency(currency, amount);
}

std::int64_t CustomItemProcessor::ScaledAmount(const ItemDto& item) const {
    // Takes the amount alone from the replacement; the currency is chosen in ProcessPayout.
    return _calculator->ReplaceDTOs(item, ScalableMethod::GameRewards, true).Amount;
}

} // namespace brackwold
