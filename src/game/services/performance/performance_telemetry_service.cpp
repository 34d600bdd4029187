/*
 * Times one scene load at a time and writes it to the analytics log when it finishes; a change of
 * performance mode is written at once.
 */
#include "game/services/performance/performance_telemetry_service.h"

#include "base/json/json.h"
#include "game/app/time/i_time_provider.h"
#include "game/services/analytics/analytics_event_log.h"

namespace brackwold {

void LocalPerformanceTelemetryService::SetPerformanceModeEnabled(bool on) {
    _performanceModeEnabled = on;
    Json line = Json::object();
    line["platform"] = "telemetry";
    line["event"] = "fidelity";
    line["params"] = {{"isPerformanceModeOn", on ? "On" : "Off"}};
    line["time"] = _time.UtcNow().ToString();
    _log.Append(line);
}

void LocalPerformanceTelemetryService::StartLoading(TelemetryScene scene) {
    // The flag is copied before it is cleared, so the first load is logged as ColdStart and the
    // second as InterLevel.
    _isColdStart = _isInitialLoad;
    _isInitialLoad = false;
    _isLoading = true;
    _scene = scene;
    _startedAt = _time.RealtimeSinceStartup();
}

void LocalPerformanceTelemetryService::FinishLoading() {
    // A finish without a start, or a second finish after one start, writes nothing.
    if (!_isLoading)
        return;
    _isLoading = false;
    Json line = Json::object();
    line["platform"] = "telemetry";
    line["event"] = "loading";
    line["params"] = {{"scene", EnumName(_scene)},
                      {"state", _isColdStart ? "ColdStart" : "InterLevel"},
                      {"seconds", _time.RealtimeSinceStartup() - _startedAt}};
    line["time"] = _time.UtcNow().ToString();
    _log.Append(line);
}

} // namespace brackwold
