/*
 * Applies the performance mode to the frame rate and the telemetry, at the start from the stored
 * preference and later on each change, and lets the screen stay awake only in the gameplay scene.
 */
#include "game/services/performance/performance_service.h"

#include "engine/application.h"
#include "game/app/platform/preferences_manager.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/services/performance/performance_telemetry_service.h"

namespace brackwold {

namespace {

constexpr int NormalFrameRate = 60;
constexpr int SparingFrameRate = 30;

} // namespace

void PerformanceService::Initialize() {
    Apply(_preferences.PerformanceModeEnabled());
    _scenes.OnSceneInitialized()
        .Subscribe([this](SceneIndex scene) { _application.SetKeepsScreenAwake(scene == SceneIndex::Gameplay); })
        .AddTo(_disposer);
}

void PerformanceService::SetPerformanceModeEnabled(bool isEnabled) {
    _preferences.SetPerformanceModeEnabled(isEnabled);
    Apply(isEnabled);
}

// Both ways in pass through here, so the telemetry also gets the mode at each start, even when
// nothing changed.
void PerformanceService::Apply(bool isEnabled) {
    _isEnabled = isEnabled;
    _telemetry.SetPerformanceModeEnabled(isEnabled);
    _application.SetTargetFrameRate(isEnabled ? SparingFrameRate : NormalFrameRate);
}

} // namespace brackwold
