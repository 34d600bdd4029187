/*
 * Turns the currency of a free reward into one of the bubble's three sprites, and throws for a
 * currency that has none.
 */
#include "game/shop/daily_rewards/shop_ad_rewards_bubble.h"

#include <fmt/format.h>

namespace brackwold {

void ShopAdRewardsBubble::SetIcon(CurrencyType currencyType) {
    switch (currencyType) {
    case CurrencyType::Coins: return SetIcon(_coins);
    case CurrencyType::Gems: return SetIcon(_gems);
    case CurrencyType::ChestKeySilver: return SetIcon(_silverKey);
    default: throw std::out_of_range(fmt::format("currencyType: {}", currencyType));
    }
}

} // namespace brackwold
