#pragma once

#include "base/inject/inject.h"
#include "base/tasks/task.h"
#include "base/tasks/task_owner.h"
#include "game/modes/events/i_event_state.h"

namespace brackwold {

class EventIslandView;
class IAdventureModel;
class IArenaFeatureModel;
class IBossEventFeaturePersistence;
class IEventHubNotificationModel;
class IEventPriorityOrderModel;
class IGenericMessageService;
class IGuildPersistence;
class IPanelManagementService;
class IProgressPersistence;
class ItemCatalog;
class MainScreenEventCarouselView;
struct FeatureUnlockConfig;
struct GameModeConfig;

/// Wires the carousel's islands to the timed modes, and turns it to the most pressing one when the main screen
/// opens. A mode whose feature binds no state, or has no panel yet, has no island; with none, there is no carousel.
class MainScreenEventCarouselPresenter final : public IInitializable, public TaskOwner {
public:
    void Initialize() override;

private:
    /// Null when the mode has no island.
    const IGamemodeEventState* Shown(GameMode mode) const;
    void SetupIsland(const IGamemodeEventState& state, std::function<void()> click, bool followsState = true);
    void SetIslandState(EventIslandView& island, GameMode mode, bool unlocked, bool active, double secondsLeft);
    void SetupRunestoneIsland();
    void ScrollTo(GameMode mode);
    void ScrollToTopPriority();
    Task<> EnterCarousel();
    /// The normal mode has reached the first chapter that unlocks an island.
    bool IsUnlocked() const;

    MainScreenEventCarouselView& _view = Inject();
    std::vector<IGamemodeEventState*> _states = InjectAll();
    IArenaFeatureModel& _arena = Inject();
    IAdventureModel& _adventure = Inject();
    IGuildPersistence& _guild = Inject();
    IBossEventFeaturePersistence& _bossEventFeaturePersistence = Inject();
    IPanelManagementService& _panels = Inject();
    IGenericMessageService& _messages = Inject();
    const ItemCatalog& _itemCatalog = Inject();
    const FeatureUnlockConfig& _unlocks = Inject();
    IProgressPersistence& _progress = Inject();
    IEventPriorityOrderModel& _priority = Inject();
    IEventHubNotificationModel& _notifications = Inject();
    const GameModeConfig& _gameModeConfig = Inject();
    IDisposer& _disposer = Inject();
};

} // namespace brackwold
