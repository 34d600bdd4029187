/*
 * Sends one analytics marker per watch, with the mode, chapter, wave and active weapons. Each
 * started wave sets up a watch on its progress, which ends with the first value that passes the
 * filter.
 */
#include "game/run/level/level_performance_marker_sender.h"

#include "base/frame/frame_loop.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/i_weapon_model.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/level/i_level_model.h"
#include "game/run/pickups/level_up/i_power_up_selection_model.h"
#include "game/services/analytics/i_analytics_service.h"

namespace brackwold {

void LevelPerformanceMarkerSender::Initialize() {
    _events.OnWaveStarted().Subscribe([this] { WatchWave(); }).AddTo(_disposer);
}

void LevelPerformanceMarkerSender::WatchWave() {
    const auto isGoodMoment = [this](float progress) {
        // Waiting upgrades or a time scale below 1 hold the marker back until a later change of
        // progress finds neither.
        return progress > 0.5f && _selection->QueuedUpgradesCount().Value() < 1 &&
               FrameLoop::Current().TimeScale() >= 1;
    };
    _level.CurrentWaveProgress().Filter(isGoodMoment).First().Subscribe([this] { Send(); }).AddTo(_disposer);
}

void LevelPerformanceMarkerSender::Send() {
    std::vector<WeaponId> weapons;
    for (const auto& [id, weapon] : _powerUps->Weapons()) {
        // The pool can also hold weapons that are not active, and these are left out.
        if (weapon->IsActive())
            weapons.push_back(id);
    }
    // The wave goes out as an index counted from 0, while OnWaveStarted counts from 1.
    _analytics.SendPerformanceMarker(_level.GameMode(), _level.CurrentChapterForAnalytics(),
                                     _level.CurrentWaveIndex().Value(), weapons);
}

} // namespace brackwold
