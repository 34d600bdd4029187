#pragma once

#include "game/shop/packages/igp_package_model_base.h"
#include "game/shop/shop_type.h"

namespace brackwold {

class IHeroFeatureModel;

/// A hero for the game's own currency: its first payout names the hero. It grants what was authored, and is on sale
/// while the player can pay and has not got the hero. The definition is kept by reference.
class HeroIgpPackageModel final : public IgpPackageModelBase<IHeroIgpPackageModel> {
public:
    HeroIgpPackageModel(const IgpDefinitionData& data, ShopType shopType);

    const IHeroModel& Hero() const override { return _hero; }

private:
    TransactionData Purchase() const override;

    IHeroFeatureModel& _heroes = Inject();

    ShopType _shopType;
    IHeroModel& _hero;
    ReactiveProperty<bool> _canPay;
};

} // namespace brackwold
