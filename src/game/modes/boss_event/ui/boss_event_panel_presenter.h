#pragma once

#include "base/lifetime/disposer.h"
#include "game/modes/boss_event/i_boss_event_model.h"
#include "game/modes/boss_event/ui/boss_event_panel_view.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/resources/hud_resources_presenter.h"

namespace brackwold {

class IClock;
class IAuthenticationService;
class IBubbleHelper;
class IBossEventFeatureModel;
class IBossEventFeaturePersistence;
class IBossEventPanelModel;
class IBossEventPlayPaymentModel;
class ICurrenciesPersistence;
class IEventHubNotificationModel;
class IGenericMessageService;
class IGenericOfferModel;
class IHeroFeatureModel;
class IHeroQuickSwapPanelTrigger;
class ILevelStarterModel;
class ILogger;
class ILevelStateModel;
class IOfferDetailsPopupPanelPresenter;
class IShopModel;
class IShopPanelTrigger;
class ISocialModel;
struct BossEventSavegame;
struct BossEventSettings;
struct EffectsConfig;
struct EnemyCollectionConfig;
struct HeroConfig;
struct HeroFactionConfig;

/// The boss event's screen. Opening it registers the player in a group of the running event; while a finished event
/// waits to be settled, it closes and hands over to the settling, which opens the result panel.
class BossEventPanelPresenter final : public PanelPresenter<BossEventPanelView> {
public:
    void Initialize() override;
    Task<> OpenAsync() override;
    Task<> CloseAsync() override;

private:
    void InitializeView() override;
    void OnBeforeOpen() override;
    /// The first boss-brawl offer on sale takes the bubble, which shows while any is on sale.
    void SetupOffers();
    void UpdatePanelState(BossEventStateType state, const BossEventSettings* event);
    Task<> SetupEvent(BossEventStateType state, std::string eventId);
    Task<bool> TryRegisterForEvent(std::string eventId);
    void ShowTime(const std::string& eventId, bool isActive, double seconds);
    void ShowLeaderboard(const std::string& eventId, const std::vector<LeaderboardEntry>& entries);
    void ShowPlayButton();
    void Play();

    IBossEventFeatureModel& _feature = Inject();
    IBossEventFeaturePersistence& _persistence = Inject();
    IBossEventPanelModel& _model = Inject();
    IBossEventPlayPaymentModel& _payment = Inject();
    ILevelStarterModel& _levelStarter = Inject();
    ILevelStateModel& _levelState = Inject();
    IHudResourcesPresenterFactory& _resourceBars = Inject();
    const EnemyCollectionConfig& _enemies = Inject();
    IGenericMessageService& _messages = Inject();
    const HeroFactionConfig& _factions = Inject();
    const HeroConfig& _heroes = Inject();
    IHeroFeatureModel& _heroFeature = Inject();
    ISocialModel& _social = Inject();
    IHeroQuickSwapPanelTrigger& _quickSwap = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    IShopPanelTrigger& _shop = Inject();
    IAuthenticationService& _authentication = Inject();
    const EffectsConfig& _effects = Inject();
    IShopModel& _shopModel = Inject();
    IOfferDetailsPopupPanelPresenter& _offerDetails = Inject();
    IEventHubNotificationModel& _eventHubNotificationModel = Inject();
    IBubbleHelper& _bubbleHelper = Inject();
    const IClock& _clock = Inject();
    ILogger& _logger = Inject();
    TransientDisposer _stateDisposer{Lifetime()};
    TransientDisposer _offerDisposer{Lifetime()};
    /// Null while no boss-brawl offer is on sale.
    IGenericOfferModel* _bossOfferModel = nullptr;
};

} // namespace brackwold
