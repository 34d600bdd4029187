#pragma once

#include "game/shop/packages/igp_package_model_base.h"

namespace brackwold {

class ICurrenciesPersistence;
class IGuildShopJewelsModel;

/// Jewels of the guild shop. The shop's level factor multiplies the level of its first payout, which every jewel of
/// the package takes, and doubles the authored price at each step: factor f costs 2^(f - 1) times it. The definition
/// is kept by reference.
class JewelIgpPackageModel final : public IgpPackageModelBase<IJewelIgpPackageModel> {
public:
    explicit JewelIgpPackageModel(const IgpDefinitionData& data);

    const ReactiveProperty<int>& ReactiveLevel() const override { return _level; }

    /// The price at a factor, in single precision as authored prices are, and rounded half to even.
    static std::int64_t CostAt(std::int64_t authored, int factor);

private:
    TransactionData Purchase() const override;

    ICurrenciesPersistence& _currencies = Inject();
    const IGuildShopJewelsModel& _jewels = Inject();

    ReactiveProperty<int> _level;
    ReactiveProperty<ItemList> _scaledPayouts;
};

} // namespace brackwold
