/*
 * Declares the model that reads the run's other models and passes a snapshot of them to the
 * statistics panel.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/run/hud/statistics/i_gameplay_statistics_panel_model.h"
#include "game/run/statistics/game_statistics_dto.h"
#include "game/ui/panels/panel_trigger.h"

namespace brackwold {

// Forward declarations are enough, as the class holds these only by reference.
class IBossEventDamageTrackingModel;
class IGameplayStatisticsModel;
class ILevelModel;
class ILevelRewardModel;
class ILevelStateModel;
class IPlayerLevelModel;
class IPowerUpsPool;

/// Takes a snapshot of the run for the statistics panel.
class GameplayStatisticsPanelModel final : public IGameplayStatisticsPanelModel {
public:
    void DisplayStatistics(bool canShare) override;

private:
    void AddPowerUps(GameStatisticsDTO& snapshot) const;
    // Needs the snapshot's mode to be set already.
    void AddEventFigures(GameStatisticsDTO& snapshot) const;
    int WavesDefeated(bool hasRunEnded) const;

    // The one way out of this class: the request carries the snapshot by value, so the panel
    // doesn't depend on the run's models for it.
    PanelTrigger<StatisticsRequest>& _trigger = Inject();
    ILevelModel& _level = Inject();
    ILevelStateModel& _levelState = Inject();
    ILevelRewardModel& _rewards = Inject();
    IPlayerLevelModel& _playerLevel = Inject();
    IPowerUpsPool& _powerUps = Inject();
    IGameplayStatisticsModel& _statistics = Inject();
    IBossEventDamageTrackingModel& _bossDamage = Inject();
};

} // namespace brackwold
