/*
 * Connects the statistics panel to the trigger that carries a StatisticsRequest, and declares the
 * steps that fill the view from it. Show receives the request, while the steps for the summary,
 * weapons, tomes and share state take no arguments and so depend on the presenter's own state.
 */
#pragma once

#include "game/run/statistics/game_statistics_dto.h"
#include "game/run/statistics/gameplay_statistics_panel_view.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_trigger.h"

namespace brackwold {

class IEnvironmentProvider;
class ISceneManagementService;
class IShareRunStatisticsModel;
struct AreaConfig;
struct HeroConfig;
struct PowerUpsConfig;
class TimeLimitedEventConfig;

/// Shows a snapshot of a run, the player's own or a shared one. A run can be shared once.
class GameplayStatisticsPanelPresenter final : public PanelPresenter<GameplayStatisticsPanelView> {
public:
    void Initialize() override;

private:
    void InitializeView() override;
    void Show(const StatisticsRequest& request);
    void PaintScrollHints(bool isHard);
    void ShowSummary();
    void ShowWeapons();
    void ShowTomes();
    void ShowShareState();
    Task<> Share();
    std::string Title() const;
    std::string WeaponName(const PowerUpDto& weapon) const;

    PanelTrigger<StatisticsRequest>& _trigger = Inject();
    IShareRunStatisticsModel& _sharing = Inject();
    ISceneManagementService& _scenes = Inject();
    IEnvironmentProvider& _environment = Inject();
    const AreaConfig& _areas = Inject();
    const HeroConfig& _heroes = Inject();
    const PowerUpsConfig& _powerUps = Inject();
    const TimeLimitedEventConfig& _dungeon = Inject();
    // A value of its own, so that later steps, such as the Share coroutine, need not hold on to
    // the request, which Show gets by reference.
    GameStatisticsDTO _dto;
    bool _shared = false;
};

} // namespace brackwold
