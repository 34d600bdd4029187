#pragma once

#include "game/meta/gacha/portal/runic_portal_view.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/resources/hud_resources_presenter.h"

#include <cstdint>
#include <vector>

namespace brackwold {

class BubbleView;
class IBubbleHelper;
class ICurrenciesPersistence;
class IGenericOfferModel;
class IOfferDetailsPopupPanelPresenter;
class IHeroShardsGachaModel;
class IRewardTargetsService;
class IRunicPortalModel;
class IShopModel;
class IShopPanelTrigger;
class ITutorialModel;

/// The runic portal's screen over the hero-card gacha: it draws the two buttons from the runestones held, asks for
/// more while they fall short of a pull, and sends a player who cannot pay to the gem shop and back. The cards
/// themselves are the reward panel's. Two bubbles advertise the first of the portal's offers and of the hero-shard
/// offers that can be bought now.
class RunicPortalPresenter final : public PanelPresenter<RunicPortalView> {
public:
    RunicPortalPresenter();

private:
    void InitializeView() override;
    void OnBeforeOpen() override;
    void DrawButtons(std::int64_t runestones);
    void Buy(bool multiple);
    /// Shows the first offer that can be bought now on the bubble, or hides it; set up again when that one changes.
    void SetupAvailableOfferForPurchase(const std::vector<IGenericOfferModel*>& offers, BubbleView& bubble,
                                        TransientDisposer& disposer);

    ICurrenciesPersistence& _currenciesPersistence = Inject();
    IHudResourcesPresenterFactory& _hudResourcesPresenterFactory = Inject();
    IRewardTargetsService& _rewardTargetsService = Inject();
    ITutorialModel& _tutorialModel = Inject();
    IShopPanelTrigger& _shopPanelTrigger = Inject();
    IRunicPortalModel& _runicPortalModel = Inject();
    IShopModel& _shop = Inject();
    IOfferDetailsPopupPanelPresenter& _offerDetailsPopupPanelPresenter = Inject();
    IBubbleHelper& _bubbleHelper = Inject();
    TransientDisposer _leftTransientDisposer{Lifetime()};
    TransientDisposer _rightTransientDisposer{Lifetime()};
    std::vector<IGenericOfferModel*> _runicPortalOffers;
    std::vector<IGenericOfferModel*> _rotatingHeroShardsOffer;
    IHeroShardsGachaModel* _heroShardsGachaModel = nullptr;
};

} // namespace brackwold
