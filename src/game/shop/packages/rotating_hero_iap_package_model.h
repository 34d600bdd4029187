#pragma once

#include "game/run/player/hero_id.h"
#include "game/shop/packages/generic_offer_model.h"
#include "game/shop/packages/i_rotating_hero_iap_package_model.h"

#include <vector>

namespace brackwold {

class IDailyResetStrategy;
class IHeroFeatureModel;

/// Sells one hero that the player has not unlocked, at its own level, a different one each local day. What the entry
/// lists is not granted. Unlocking any of the heroes on sale moves the rotation on, the same day too.
class RotatingHeroIapPackageModel final : public GenericOfferModel, public IRotatingHeroIapPackageModel {
public:
    using Factory = IFactory<RotatingHeroIapPackageModel&, const IapDefinitionData&>;

    explicit RotatingHeroIapPackageModel(const IapDefinitionData& definition);

    const ReactiveProperty<bool>& Enabled() const override { return _enabled; }
    bool IsTimeLimited() const override { return true; }
    const ReactiveProperty<double>& SecondsLeft() const override;
    IHeroModel& HeroModel() const override;

    /// The heroes that the offer may sell and the player has not unlocked, in the roster's order.
    std::vector<HeroId> RenamingHeroIds() const;

protected:
    void Setup() override;
    ReactiveProperty<ItemList> CreateReactivePayout(const ItemList& payout) override;

private:
    ItemList ComputePayout(const DateTimeOffset& localDate);

    IHeroFeatureModel& _heroes = Inject();
    IDailyResetStrategy& _dailyReset = Inject();
    const ItemCatalog& _itemCatalog = Inject();
    HeroId _currentHero{};
    ReactiveProperty<bool> _enabled{false};
};

} // namespace brackwold
