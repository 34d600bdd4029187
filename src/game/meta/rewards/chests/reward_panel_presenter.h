#pragma once

#include "game/meta/rewards/chests/reward_panel_view.h"
#include "game/ui/controls/rewarded_ad_button_presenter.h"
#include "game/ui/panels/panel_presenter.h"

#include <deque>

namespace brackwold {

class ChestItemsPresenter;
class IAudioService;
class IChestRewardToggle;
class ICurrenciesPersistence;
class IRunicPortalModel;
class IShopPanelTrigger;
class ITutorialModel;
class ItemRewardView;
class RewardItemFlipService;

/// Shows the requested chests one after another. Each waits for a tap, opens, throws out its rewards, lets its cards
/// be turned, makes its offers and is dismissed. A further tap hurries whatever is under way.
///
/// A chest that closes to make way for another panel (an open-and-return) is not dismissed: the panel service opens
/// it again when that panel closes, and its show starts again from the closed chest. The rewards were paid before it
/// was first shown, so a show seen twice pays nothing more.
class RewardPanelPresenter final : public PanelPresenter<RewardPanelView> {
public:
    void Initialize() override;
    Task<> OpenAsync() override;
    Task<> CloseAsync() override;

private:
    void InitializeView() override;
    void OnBeforeOpen() override;
    /// Opens the panel on the next chest, unless one is open or waits to be brought back.
    void ShowNext();
    /// The shown chest is dismissed: the counters catch up with what it gave.
    void EndShow();
    Task<> Present(CancellationToken token);
    Task<> OpenChest(CancellationToken token);
    Task<std::vector<ItemRewardView*>> AnimateRewards(CancellationToken token);
    Task<> TurnCards(std::vector<ItemRewardView*> views, CancellationToken token);
    void OfferWaysOut();
    void OfferAd();
    void OfferMoreChests();
    Task<> BuyMore(bool multiple);
    Observable<Unit> OnTap();

    IChestRewardToggle& _requests = Inject();
    ChestItemsPresenter& _items = Inject();
    RewardItemFlipService& _flips = Inject();
    IAudioService& _audio = Inject();
    IToasterMessageModel& _toaster = Inject();
    IRewardedAdButtonPresenterFactory& _adButtons = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    Lazy<ITutorialModel> _tutorial;
    Lazy<IShopPanelTrigger> _shop;
    Lazy<IRunicPortalModel> _portal;

    std::deque<ChestRewardDto> _rewardDtos;
    /// From the panel's opening on it until it is dismissed.
    std::optional<ChestRewardDto> _shown;
    bool _isClosing = false;
    /// Ends as the panel begins to close, which is what sends the rewards on their way.
    ITransientDisposer& _presentation = Inject();
};

} // namespace brackwold
