#pragma once

#include "base/lifetime/disposer.h"
#include "engine/canvas/image.h"
#include "engine/canvas/progress_bar.h"
#include "engine/canvas/scroll_view.h"
#include "engine/text/label.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/modes/adventure/map/adventure_map_builder.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/controls/scroll_back_button.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"
#include "game/ui/resources/hud_resources_presenter.h"
#include "game/ui/widgets/map_splash_view.h"

#include <memory>
#include <optional>

namespace brackwold {

class HudResourcesView;
class IAdventureMapOpenTileTriggerModel;
class IAdventurePassPopupModel;
class IAdventurePassSkipLevelRewardsModel;
class IAdventureModel;
class IAdventurePersistence;
class IAdventureUnlockModel;
class IDeepLinkService;
class IRewardTargetsService;
class AdventureMapCloudsView;
class ILevelStateModel;
class IServerTimeProvider;
class ItemCatalog;

/// Time left, the stage reached of the last and where the hero waits on the way.
class AdventureProgressView final : public Component {
public:
    void SetHeroTier(int tier, int maxTier);

    Label* Time = nullptr;
    Label* CurrentTier = nullptr;
    Label* LastTier = nullptr;
    Label* HeroTier = nullptr;
    ProgressBar* Slider = nullptr;
    Image* HeroIcon = nullptr;
    Widget* HeroMarker = nullptr;

    COMPONENT(AdventureProgressView, Time, CurrentTier, LastTier, HeroTier, Slider, HeroIcon, HeroMarker);
};

class AdventurePanelView final : public PanelView {
public:
    void SetNoEventsVisible(bool visible) { Splash->SetNoEventsVisible(visible); }
    void SetLoadingVisible(bool visible) { Splash->SetLoadingVisible(visible); }
    /// The arrow back to the current tile shows once the map is scrolled far from it.
    void SetScrollDistance(float distance) { ScrollDownButton->SetDistance(distance); }

    Node* CloudsParent = nullptr;
    MapSplashView* Splash = nullptr;
    ScrollView* MapScroll = nullptr;
    Node* Tiles = nullptr;
    HudResourcesView* HudResources = nullptr;
    /// Stands for the tickets' counter while a Diamond pass makes tickets needless.
    Node* InfiniteTickets = nullptr;
    Image* InfiniteTicketsIcon = nullptr;
    ReactiveButton* InfoButton = nullptr;
    ReactiveButton* PotionsButton = nullptr;
    ReactiveButton* BuffsButton = nullptr;
    ReactiveButton* AdventurePassButton = nullptr;
    Image* PassImage = nullptr;
    Label* AdventurePassText = nullptr;
    AdventureProgressView* Progress = nullptr;
    Node* UiRoot = nullptr;
    ScrollBackButton* ScrollDownButton = nullptr;
    float ScrollDuration = 0.8f;

    COMPONENT(AdventurePanelView, CloudsParent, Splash, MapScroll, Tiles, HudResources, InfiniteTickets,
              InfiniteTicketsIcon, InfoButton, PotionsButton, BuffsButton, AdventurePassButton, PassImage,
              AdventurePassText, Progress, UiRoot, ScrollDownButton, ScrollDuration);
};

/// The adventure's map in a scroll view, with the time left and the stage reached. A tapped tile goes to the panel of
/// its kind; a passed row is animated when the panel next shows it. The first visit of each adventure tours the map:
/// the hero, the introduction, the start.
class AdventurePanelPresenter final : public PanelPresenter<AdventurePanelView> {
public:
    static constexpr const char* AdventureMode = "adventureMode";

    /// Throws std::out_of_range "Unknown pass type {0}" for a value that is no tier.
    static const SpriteRef& GetAdventurePassBanner(AdventurePassType passType, const AdventureSettings& settings);

    void Initialize() override;

private:
    void InitializeView() override;
    void OnBeforeOpen() override;
    void OnBeforeClose() override;
    /// Where rewards fly while the map shows, and where while the panel is open.
    void SetParticlePositions();
    void InitializeClouds();
    void RebuildMap();
    void CloseTilePanels();
    void OnTileClicked(AdventureTileId id);
    void UpdateProgress();
    void ShowTimer(double seconds, AdventureStateType state);
    void ScrollToCurrentTile();
    AdventureMapTileView* ViewOf(AdventureTileId id) const;
    Task<> AnimateTiles(AdventureTileId selected);
    Task<> OnFirstOpen();
    Task<> ScrollTo(AdventureMapTileView* tile, float seconds);

    IAdventureModel& _model = Inject();
    IAdventurePersistence& _persistence = Inject();
    const IAdventureUnlockModel& _unlock = Inject();
    const IAdventureSchedule& _schedule = Inject();
    const AdventureModeConfig& _config = Inject();
    const ItemCatalog& _catalog = Inject();
    ILevelStateModel& _levelState = Inject();
    IAdventureMapOpenTileTriggerModel& _trigger = Inject();
    IAdventurePassPopupModel& _passPopup = Inject();
    IAdventurePassSkipLevelRewardsModel& _skip = Inject();
    IServerTimeProvider& _serverTime = Inject();
    IDeepLinkService& _deepLinks = Inject();
    IHudResourcesPresenterFactory& _resourceBars = Inject();
    IRewardTargetsService& _rewardTargets = Inject();
    AdventureMapCloudsView* _clouds = nullptr;
    TransientDisposer _adventureDisposer{Lifetime()};
    ReactiveProperty<bool> _isOpen;
    std::optional<std::string> _currentAdventureId;
    /// The map drawn, which a balance override may replace while the adventure runs.
    const IAdventureConfig* _builtConfig = nullptr;
    std::unique_ptr<AdventureMapBuilder> _builder;
    AdventureMapTiles _tiles;
    bool _touring = false;
};

} // namespace brackwold
