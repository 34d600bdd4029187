#pragma once

#include "base/collections/ordered_dictionary.h"
#include "game/modes/events/i_event_state.h"
#include "game/online/event_hub/event_hub_panel_view.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/resources/hud_resources_presenter.h"

namespace brackwold {

class IAdventureModel;
class IAdventurePersistence;
class IArenaFeatureModel;
class IAuthenticationService;
class IBossEventFeaturePersistence;
class IBossEventFeatureModel;
class IEventHubNotificationModel;
class IEventHubOrderModel;
class IGuildModel;
class IGuildPersistence;
class IMainScreenButtons;
class IProgressPersistence;
class ITimeLimitedEventModel;
struct EnemyCollectionConfig;
struct HeroConfig;
class TimeLimitedEventConfig;

/// The event hub: an item for each game-mode event, set up afresh and put in the hub's order each time it opens. An
/// event whose feature binds no state, or has no panel to go to, has no item; with no item at all the main screen
/// has no hub button.
class EventHubPanelPresenter final : public PanelPresenter<EventHubPanelView> {
public:
    void Initialize() override;

    /// Ends in green while the event runs, else starts in.
    static void SetEventTimer(EventHubItemView& item, double seconds, bool isActive);

private:
    void InitializeView() override;
    void OnBeforeOpen() override;

    /// Null when the mode's item is not shown at all.
    const IGamemodeEventState* Available(GameMode mode) const;
    bool HasAnyItem() const;
    /// The lowest chapter that unlocks one of the button's modes, as each mode's state says; the greatest int while
    /// none of them has an item.
    int FirstUnlockChapter() const;
    void BindGo(GameMode mode, bool requiresActive, std::function<TypeId()> panel);
    void SetupDungeon(const IGamemodeEventState& state);
    void SetupArena(const IGamemodeEventState& state);
    void SetupAdventure(const IGamemodeEventState& state);
    void SetupGuild(const IGamemodeEventState& state);
    void SetupBossEvent(const IGamemodeEventState& state);
    void ReorderViews();
    void ShowBadge(GameMode mode, EventHubItemView& item);

    std::vector<IGamemodeEventState*> _states = InjectAll();
    IEventHubNotificationModel& _hubNotificationModel = Inject();
    IEventHubOrderModel& _eventHubOrderModel = Inject();
    IHudResourcesPresenterFactory& _hudResourcesPresenterFactory = Inject();
    IMainScreenButtons& _buttons = Inject();
    IAuthenticationService& _authentication = Inject();
    const TimeLimitedEventConfig& _timeLimitedEventConfig = Inject();
    ITimeLimitedEventModel& _timeLimitedEventModel = Inject();
    IArenaFeatureModel& _arenaFeatureModel = Inject();
    IAdventureModel& _adventureModel = Inject();
    IAdventurePersistence& _adventurePersistence = Inject();
    IGuildPersistence& _guild = Inject();
    IGuildModel& _guildModel = Inject();
    IBossEventFeatureModel& _bossEventModel = Inject();
    IBossEventFeaturePersistence& _bossEventFeaturePersistence = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    IProgressPersistence& _progress = Inject();
    const ItemCatalog& _itemCatalog = Inject();
    const EnemyCollectionConfig& _enemyCollectionConfig = Inject();
    const HeroConfig& _heroes = Inject();
    OrderedDictionary<GameMode, EventHubItemView*> _eventHubItemViews;
};

} // namespace brackwold
