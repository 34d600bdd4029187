/*
 * Sells jewels whose level and price both follow the guild shop's level factor. The constructor
 * checks the definition, then builds a chain of reactive values: the factor gives level and price,
 * the price and the balance decide whether the package can be bought, and the level is stamped on
 * the scaled payouts. A purchase reads the ends of that chain, so it charges and pays what is
 * current.
 */
#include "game/shop/packages/jewel_igp_package_model.h"

#include "base/math/scalar.h"
#include "base/reactive/combine.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/igp_catalogue.h"
#include "game/economy/item_catalog.h"
#include "game/meta/jewels/jewels_config.h"
#include "game/shop/guild/i_guild_shop_jewels_model.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace brackwold {

std::int64_t JewelIgpPackageModel::CostAt(std::int64_t authored, int factor) {
    // Factor 1 leaves the price as authored, since 2^0 is 1. An authored 100 costs 200 at factor 2
    // and 400 at factor 3.
    const float cost = std::exp2(static_cast<float>(factor - 1)) * static_cast<float>(authored);
    return RoundToLong(cost);
}

JewelIgpPackageModel::JewelIgpPackageModel(const IgpDefinitionData& data)
    : IgpPackageModelBase(data, "Trying to buy jewel without currency") {
    // Must come before the level is read, because front() on an empty list is undefined.
    if (data.Payout.empty())
        throw std::logic_error(fmt::format("The jewel package {} pays out nothing", data.ProductName));
    const int authoredLevel = data.Payout.front().Level;
    // The highest factor must still make a jewel that exists.
    if (authoredLevel < 1 || authoredLevel * IGuildShopJewelsModel::MaxJewelLevelFactor > JewelsConfig::MaxJewelLevel)
        throw std::logic_error(fmt::format("The jewel package {} is of level {}, which the shop's factor takes past {}",
                                           data.ProductName, authoredLevel, JewelsConfig::MaxJewelLevel));
    // Copied into a local, like the level, so that the lambdas below hold plain numbers and do not
    // reach back into the definition.
    const std::int64_t authoredCost = data.Payment.Amount;
    // A first payout of level 2 becomes level 6 at factor 3.
    _level = _jewels.JewelLevelFactor()
                 .Map([authoredLevel](int factor) { return factor * authoredLevel; })
                 .ToProperty(_disposer, authoredLevel);
    // Takes the place of the unscaled price that the base constructor stored.
    _cost = _jewels.JewelLevelFactor()
                .Map([authoredCost](int factor) { return CostAt(authoredCost, factor); })
                .ToProperty(_disposer, authoredCost);
    // Set up after the scaled price, which it listens to. A change of balance or of price decides
    // anew, and a balance equal to the price is enough.
    _canBuy = CombineLatest([](std::int64_t balance, std::int64_t cost) { return balance >= cost; },
                            static_cast<const Observable<std::int64_t>&>(_currencies.GetCurrency(CostCurrencyType())),
                            static_cast<const Observable<std::int64_t>&>(_cost))
                  .ToProperty(_disposer);
    _scaledPayouts = _calculator.CreateReactivePayout(data.Payout, ScalableMethod::Monetization, _disposer, true);
    _payouts =
        CombineLatest(
            [](const ItemList& payouts, int level) {
                // Works on a copy, as the scaled payouts arrive as const. Each item's own level is
                // overwritten: items of levels 1 and 3 both leave with the package's level.
                ItemList leveled = payouts;
                for (ItemDto& item : leveled)
                    item.Level = level;
                return leveled;
            },
            static_cast<const Observable<ItemList>&>(_scaledPayouts), static_cast<const Observable<int>&>(_level))
            .ToProperty(_disposer);
}

TransactionData JewelIgpPackageModel::Purchase() const {
    // The definition still holds the authored amount, so the payment is put together again with
    // the current price.
    const ItemDto payment{_data.Payment.Id, _cost.Value(), _data.Payment.Level};
    return TransactionData::BuyJewels(payment, _payouts.Value());
}

} // namespace brackwold
