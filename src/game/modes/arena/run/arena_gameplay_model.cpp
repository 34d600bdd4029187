/*
 * Runs an arena stage as a handful of subscriptions to the level's clock, its kill count and its
 * pickups, made once at the start of the run. The kill goal is handed to two watches: one skips
 * the rest of the wave when it is met, the other reports the loss when the time is out first. The
 * breakable timer lives in two fields, a due time and a flag, which the clock's subscription reads
 * and a pickup sets again.
 */
#include "game/modes/arena/run/arena_gameplay_model.h"

#include "base/format/format_text.h"
#include "game/localisation/script_localization.h"
#include "game/modes/arena/i_arena_mode_config.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/game_over/i_game_over_panel_trigger_model.h"
#include "game/run/level/i_level_model.h"
#include "game/run/pickups/i_breakable_item_spawner.h"

namespace brackwold {

void ArenaGameplayModel::Initialize() {
    if (_levelModel.GameMode() != GameMode::Arena)
        return;
    // Read once: a bundle that arrives meanwhile does not change the stage being played.
    const ArenaEventsConfig& inForce = _arenaModeConfig.EventsConfig();
    const int goal = inForce.RequiredKillsCount();
    // In this order: the goal met sets the time to 0 first, and the lost-stage watch then finds the goal met.
    WatchLostStage(goal);
    WatchGoal(goal);
    ScheduleBreakables(inForce);
    const float delay = inForce.BreakableItemSpawnSeconds;
    _gameEventsModel.OnBreakableItemPickup()
        .Subscribe([this, delay] {
            _nextSpawnTime = _levelModel.RunTime().Value() + delay;
            _spawnScheduled = true;
        })
        .AddTo(_disposer);
}

void ArenaGameplayModel::WatchLostStage(int goal) {
    _levelModel.RemainingSurvivalTime()
        .Filter([this, goal](float remaining) {
            // The kills are read when the time runs out, not when the watch is set up: with a goal
            // of 50, a wave that ends at 49 kills is lost and one at 50 is not.
            return remaining <= 2.8e-45f && _levelModel.EnemiesDefeatedCount() < goal;
        })
        .First()
        .Subscribe([this, goal](float) {
            _gameOverPanelTriggerModel.Trigger(
                false, ScriptLocalization::arena_failed(),
                FormatText(ScriptLocalization::arena_failed_explainer(), _levelModel.EnemiesDefeatedCount(), goal));
        })
        .AddTo(_disposer);
}

void ArenaGameplayModel::WatchGoal(int goal) {
    _levelModel.EnemiesDefeated()
        .Filter([goal](int kills) { return kills >= goal; })
        .First()
        .Subscribe([this](int) { _levelModel.FastForwardSurvivalTime(); })
        .AddTo(_disposer);
}

void ArenaGameplayModel::ScheduleBreakables(const ArenaEventsConfig& events) {
    _spawnScheduled = true;
    _nextSpawnTime = events.BreakableItemInitialSpawnSeconds;
    _levelModel.RunTime()
        .Subscribe([this](float runTime) {
            if (_spawnScheduled && runTime >= _nextSpawnTime) {
                // Lowered before the spawn, so that later ticks place no second item. Only a
                // pickup raises it again: one at run time 95 with a delay of 20 makes the next
                // item due at 115.
                _spawnScheduled = false;
                _breakableItemSpawner.SpawnPickUpItemInSingleRoom();
            }
        })
        .AddTo(_disposer);
}

} // namespace brackwold
