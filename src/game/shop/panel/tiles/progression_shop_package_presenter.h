#pragma once

#include "base/inject/inject.h"
#include "game/economy/item_dto.h"

namespace brackwold {

class GenericRewardBuilder;
class IIapPackageModel;
class ProgressionShopPackageView;
class ShopProgressionOfferCarouselView;

/// One page of the progression offers: it stands in the carousel while its offer can be bought, and leaves it once
/// bought. Its lines show as much of the payout as they can hold.
class ProgressionShopPackagePresenter final : public ISetup {
public:
    ProgressionShopPackagePresenter(IIapPackageModel& model, ProgressionShopPackageView& view,
                                    ShopProgressionOfferCarouselView& carouselView, IDisposer& disposer);
    void Setup() override;

    void SetContents(const ItemList& items);

private:
    void ShowAvailability(bool available);

    IDisposer& _disposer = Inject();
    const GenericRewardBuilder& _rewards = Inject();
    IIapPackageModel& _model;
    ProgressionShopPackageView& _view;
    ShopProgressionOfferCarouselView& _carouselView;
};

using IProgressionShopPackagePresenterFactory =
    IFactory<ProgressionShopPackagePresenter&, IIapPackageModel&, ProgressionShopPackageView&,
             ShopProgressionOfferCarouselView&, IDisposer&>;

} // namespace brackwold
