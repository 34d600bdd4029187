#pragma once

#include "base/inject/inject.h"
#include "game/economy/item_dto.h"
#include "game/ui/panels/panel_trigger.h"

#include <memory>

namespace brackwold {

class GenericRewardBuilder;
class IIapPackageModel;
class IJewelItemModel;
class ItemCatalog;
class ProgressionShopPackageView;
class ReactiveButton;
class ShopProgressionOfferCarouselView;
struct JewelData;
struct JewelsConfig;

/// One page of the progression offers: it stands in the carousel while its offer can be bought, and leaves it once
/// bought. Its lines show as much of the payout as they can hold, and a jewel's line opens the jewel's panel.
class ProgressionShopPackagePresenter final : public ISetup {
public:
    ProgressionShopPackagePresenter(IIapPackageModel& model, ProgressionShopPackageView& view,
                                    ShopProgressionOfferCarouselView& carouselView, IDisposer& disposer);
    void Setup() override;

    void SetContents(const ItemList& items);
    /// Shows the info button of a jewel's line, which opens the jewel panel for a jewel of that type and level.
    void SetupButton(ReactiveButton& button, const JewelData& jewelData, int level);

private:
    void ShowAvailability(bool available);

    IDisposer& _disposer = Inject();
    const GenericRewardBuilder& _rewards = Inject();
    const ItemCatalog& _itemCatalog = Inject();
    const JewelsConfig& _jewelsConfig = Inject();
    /// The jewel panel lives in the main screen's scope only; elsewhere a jewel's line has no info button.
    IPanelTrigger<std::shared_ptr<IJewelItemModel>>* _jewelPanelTrigger = InjectOptional();
    /// The info buttons of the payouts shown now.
    ITransientDisposer& _transientDisposer = Inject();
    IIapPackageModel& _model;
    ProgressionShopPackageView& _view;
    ShopProgressionOfferCarouselView& _carouselView;
};

using IProgressionShopPackagePresenterFactory =
    IFactory<ProgressionShopPackagePresenter&, IIapPackageModel&, ProgressionShopPackageView&,
             ShopProgressionOfferCarouselView&, IDisposer&>;

} // namespace brackwold
