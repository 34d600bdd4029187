#pragma once

#include "game/shop/packages/igp_package_model_base.h"
#include "game/shop/shop_type.h"

namespace brackwold {

class ITimeProvider;

/// Scrolls of one kind of equipment a day, in turn: the day of the year picks the kind. The amount follows the
/// player's progress as it stood when the day began. The definition is kept by reference.
class ScrollIgpPackageModel final : public IgpPackageModelBase<IIgpModel> {
public:
    ScrollIgpPackageModel(const IgpDefinitionData& data, ShopType shopType);

    /// The scrolls of that day, from Armor on day 0 of the cycle of six.
    static CurrencyType ScrollsOfDay(int dayOfYear);

private:
    TransactionData Purchase() const override;
    void UpdatePayout();

    ITimeProvider& _time = Inject();

    ShopType _shopType;
};

} // namespace brackwold
