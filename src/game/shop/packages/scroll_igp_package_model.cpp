/*
 * Sells scrolls whose kind and amount are set once per local day. The date subscription calls
 * UpdatePayout, which stores the payouts that a purchase later hands over, while affordability
 * follows the payment by itself.
 */
#include "game/shop/packages/scroll_igp_package_model.h"

#include "game/app/time/i_time_provider.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/igp_catalogue.h"
#include "game/economy/item_catalog.h"

namespace brackwold {

ScrollIgpPackageModel::ScrollIgpPackageModel(const IgpDefinitionData& data, ShopType shopType)
    : IgpPackageModelBase(data), _shopType(shopType) {
    _canBuy = _transactions.GetCanProcessPayment(data.Payment, _disposer);
    // Only a new day changes the kind and the amount: a chapter won meanwhile waits for tomorrow.
    _time.LocalDateOnly().Subscribe([this] { UpdatePayout(); }).AddTo(_disposer);
}

CurrencyType ScrollIgpPackageModel::ScrollsOfDay(int dayOfYear) {
    // Needs the six scroll currencies to have consecutive values starting at Armor. Day 8 leaves
    // 2, the second kind after Armor.
    return static_cast<CurrencyType>(static_cast<int>(CurrencyType::EquipmentScrollsArmor) + dayOfYear % 6);
}

void ScrollIgpPackageModel::UpdatePayout() {
    // Without an authored payout there is no amount to scale, and the payouts stay as they were.
    if (_data.Payout.empty())
        return;
    const CurrencyType scrolls = ScrollsOfDay(_time.LocalDateOnly().Value().DayOfYear());
    // The multiplier is read here as a plain number, not followed, which holds the amount still
    // until the next update. Only the first authored payout counts, and only for its amount.
    _payouts.Set({_catalog.Currency(scrolls, _data.Payout.front().Amount * _calculator.ScrollsMultiplier())});
}

TransactionData ScrollIgpPackageModel::Purchase() const {
    return TransactionData::BuyScrollsPack(_data.Payment, _payouts.Value(), _shopType);
}

} // namespace brackwold
