#pragma once

#include "base/inject/inject.h"
#include "base/records/named_enum.h"

namespace brackwold {

class AnalyticsEventLog;
class ITimeProvider;

/// The scenes whose loading is timed.
NAMED_ENUM(TelemetryScene, Invalid, RootScene, LoadingScreenScene, SavegameScene, MainScreenScene, GameplayScene);

/// Records how long scenes take to load and whether the performance mode is on. The first record of the process is
/// the cold start, every later one a load between levels.
class IPerformanceTelemetryService {
public:
    virtual ~IPerformanceTelemetryService() = default;

    virtual void Flush() = 0;
    virtual void SetPerformanceModeEnabled(bool on) = 0;
    virtual void StartLoading(TelemetryScene scene) = 0;
    virtual void FinishLoading() = 0;
};

/// This device's telemetry writes each loading record and each change of mode to the analytics log as it happens,
/// so there is nothing to flush.
class LocalPerformanceTelemetryService final : public IPerformanceTelemetryService {
public:
    void Flush() override {}
    void SetPerformanceModeEnabled(bool on) override;
    void StartLoading(TelemetryScene scene) override;
    void FinishLoading() override;

private:
    AnalyticsEventLog& _log = Inject();
    const ITimeProvider& _time = Inject();
    bool _performanceModeEnabled = false;
    bool _isInitialLoad = true;
    bool _isLoading = false;
    bool _isColdStart = false;
    TelemetryScene _scene = TelemetryScene::Invalid;
    float _startedAt = 0;
};

} // namespace brackwold
