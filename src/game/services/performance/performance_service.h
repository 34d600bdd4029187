#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "game/services/performance/i_performance_service.h"

namespace brackwold {

class Application;
class IPerformanceTelemetryService;
class ISceneManagementService;
class PreferencesManager;

/// Halves the frame rate in performance mode, and keeps the screen awake during a run.
class PerformanceService final : public IPerformanceService, public IInitializable {
public:
    void Initialize() override;
    bool PerformanceModeEnabled() const override { return _isEnabled; }
    void SetPerformanceModeEnabled(bool isEnabled) override;

private:
    void Apply(bool isEnabled);

    IDisposer& _disposer = Inject();
    Application& _application = Inject();
    ISceneManagementService& _scenes = Inject();
    PreferencesManager& _preferences = Inject();
    IPerformanceTelemetryService& _telemetry = Inject();
    /// A copy of the preference, as every hit asks for it.
    bool _isEnabled = false;
};

} // namespace brackwold
