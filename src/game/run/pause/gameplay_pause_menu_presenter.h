/*
 * Declares the link between the pause menu's view and the models of the run. Initialize wires the
 * subscriptions once, and the private methods then run in answer to clicks, back presses, focus
 * events and visibility changes.
 */
#pragma once

#include "base/inject/container.h"
#include "base/inject/inject.h"
#include "game/run/hud/power_ups_strip/i_power_ups_in_game_presenter.h"

#include <string>

namespace brackwold {

class GameplayHudView;
class GameplayPauseMenuView;
class IBackButtonService;
class IBossEventDamageTrackingModel;
class IDispatcher;
class IEnemySpawner;
class IGameplayStatisticsPanelModel;
class ILevelModel;
class ILevelPresenter;
class ILevelStateModel;
class IPanelManagementService;
class ITimeLimitedEventTierReachedModel;
class ITutorialPersistence;
struct AreaConfig;

/// Opens the pause menu on the HUD's button, on the back button and on a change of focus, and shows where the run
/// stands.
class GameplayPauseMenuPresenter final : public IInitializable {
public:
    void Initialize() override;

private:
    void WireOpening();
    void WireButtons();
    // Runs when the menu becomes visible, so the title, labels and progress show the state at that
    // moment and are not followed while it stays open.
    void Refresh();
    void Quit();
    // Shared by Quit and QuitLabel, so the label and the action agree on when an event is
    // finished.
    bool IsEventComplete() const;
    std::string Title() const;
    std::string ProgressLine() const;
    std::string QuitLabel() const;

    // The subscriptions capture this object and are handed to the disposer, which must end them
    // before the presenter is destroyed.
    IDisposer& _disposer = Inject();
    GameplayPauseMenuView& _view = Inject();
    GameplayHudView& _hud = Inject();
    IPanelManagementService& _panels = Inject();
    IBackButtonService& _backButton = Inject();
    IDispatcher& _dispatcher = Inject();
    ITutorialPersistence& _tutorial = Inject();
    ILevelModel& _level = Inject();
    ILevelPresenter& _levelPresenter = Inject();
    ILevelStateModel& _levelState = Inject();
    const AreaConfig& _areas = Inject();
    IGameplayStatisticsPanelModel& _statistics = Inject();
    IEnemySpawner& _enemies = Inject();
    ITimeLimitedEventTierReachedModel& _dungeonTiers = Inject();
    IBossEventDamageTrackingModel& _bossDamage = Inject();
    IPowerUpsInGamePresenterFactory& _stripFactory = Inject();
    // Null until Initialize has run, and not deleted here.
    IPowerUpsInGamePresenter* _strip = nullptr;
};

} // namespace brackwold
