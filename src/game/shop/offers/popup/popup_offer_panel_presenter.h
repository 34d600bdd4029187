#pragma once

#include "base/tasks/task.h"
#include "game/app/time/i_countdown_timer.h"
#include "game/shop/offers/i_interstitial_popup.h"
#include "game/shop/offers/offer_popup_open_behaviour.h"
#include "game/shop/offers/popup/popup_offer_panel_view.h"
#include "game/ui/panels/panel_presenter.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace brackwold {

class AdventurePanelView;
class IADFreeDailyRewardsModel;
class IAdventurePassPopupModel;
class IAnalyticsService;
class IBattlePassPopupModel;
class IFeatureUnlockedModel;
class IIapCatalogue;
class IIapPackageModel;
class IInterstitialPopup;
class INoAdsModel;
class IOfferDetailsPopupPanelPresenter;
class IOfferPopupPanelModel;
class IUnaskedPanels;
class IProgressPersistence;
class ISceneManagementService;
class IShopModel;
class IShopIapPackagePresenterFactory;
class ITransactionProcessor;
class ITutorialModel;
class ItemCatalog;
class IArmoryItemInfoPanelTrigger;
class IWeaponSmithCardOfferModel;
struct HeroConfig;

/// The offer popup: every request of the offer popup model, and the queue that runs each time the player comes back
/// to the main screen with no run stored. The queue tries the features' popups in slot order, then the recurring or
/// just unlocked offer; it waits for the tutorial and the news of features just reached, and for other panels to close
/// where its slot says so. Whether anything opens at all is the pace of unasked panels' to say.
///
/// Each opening owns what it set up until the next one or its close.
class PopupOfferPanelPresenter final : public PanelPresenter<PopupOfferPanelView> {
public:
    void Initialize() override;
    Task<> TryShowInterstitialOffer();
    /// True while a panel is open, other than the adventure map alone: the queue waits.
    bool WhenPopupsCanShowCondition() const;
    void OpenForOffer(IIapPackageModel& offer, OfferPopupOpenBehaviour openBehaviour, bool darkenBackground);
    Task<> CloseAsync() override;

private:
    /// Under which it contends with the other owners of unasked panels.
    static constexpr std::string_view QueueName = "PopupQueue";

    IInterstitialPopup* Entry(int slot) const;
    /// The slots whose popups the pace holds back by the slot's name.
    static constexpr std::array<InterstitialPopupSlot, 4> HeldSlots = {
        InterstitialPopupSlot::LuckyWheelNormal, InterstitialPopupSlot::BattlePassBuyAgain,
        InterstitialPopupSlot::LuckyDraw, InterstitialPopupSlot::OfferRoad};

    /// The names under which the pace holds what the queue wants now.
    std::vector<std::string> WantedHeldNames() const;
    /// Lets go of a slot's hold that was for another event than its entry's now.
    void ReleaseEndedHolds();
    /// Holds a wanted name for what its entry offers now.
    void Hold(std::string_view name);
    bool WantsPopup(int slot) const;
    Task<> ShowAfterAFrame();
    /// The day's card offer, with the weapon's hero or card and a way to its forge tree; it closes with the offer.
    void OpenForWeaponSmithOffer();

    IOfferPopupPanelModel& _model = Inject();
    IUnaskedPanels& _unasked = Inject();
    ISceneManagementService& _scenes = Inject();
    IProgressPersistence& _progress = Inject();
    ITutorialModel& _tutorial = Inject();
    const IFeatureUnlockedModel& _announcements = Inject();
    ITransactionProcessor& _transactions = Inject();
    const IIapCatalogue& _catalogue = Inject();
    IShopIapPackagePresenterFactory& _tiles = Inject();
    IOfferDetailsPopupPanelPresenter& _details = Inject();
    const IShopModel& _shop = Inject();
    /// Only the main screen sells the pass.
    IBattlePassPopupModel* _battlePassPopup = InjectOptional();
    IAdventurePassPopupModel& _adventurePassPopup = Inject();
    const IADFreeDailyRewardsModel& _dailyRewards = Inject();
    const INoAdsModel& _noAds = Inject();
    const ItemCatalog& _items = Inject();
    IWeaponSmithCardOfferModel& _weaponCards = Inject();
    /// The armory opens on the main screen only.
    IArmoryItemInfoPanelTrigger* _armory = InjectOptional();
    const HeroConfig& _heroes = Inject();
    ICountdownTimerFactory& _timers = Inject();
    IAnalyticsService& _analytics = Inject();
    std::vector<IInterstitialPopup*> _popups = InjectAll();
    TransientDisposer _transientDisposer{Lifetime()};
    ICountdownTimer* _raycastCloseButtonEnableTimer = nullptr;
};

} // namespace brackwold
