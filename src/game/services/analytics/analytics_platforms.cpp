/*
 * Writes analytics and attribution events as JSON objects to the shared event log, and keeps a
 * random device id in the preferences.
 */
#include "game/services/analytics/analytics_platforms.h"

#include "base/crypto/entropy.h"
#include "base/json/json.h"
#include "game/app/platform/i_preferences_manager.h"
#include "game/app/time/i_time_provider.h"
#include "game/services/analytics/analytics_event_log.h"

namespace brackwold {

void LocalAnalyticsPlatform::LogEvent(std::string_view name, const Json& parameters) {
    Json line = Json::object();
    line["platform"] = "analytics";
    line["event"] = name;
    line["params"] = parameters;
    line["time"] = _time.UtcNow().ToString();
    _log.Append(line);
}

void LocalAttributionPlatform::TrackEvent(std::string_view token, const Json& callbackParameters,
                                          const Json& partnerParameters) {
    Json line = Json::object();
    line["platform"] = "attribution";
    // AnalyticsEventSender::EventOf takes the name of an attribution event from this key, and that
    // of other events from "event".
    line["token"] = token;
    line["params"] = callbackParameters;
    if (!partnerParameters.empty())
        line["partner"] = partnerParameters;
    line["time"] = _time.UtcNow().ToString();
    _log.Append(line);
}

void LocalAttributionService::Initialize() {
    // An id that is already there is kept; without this check the device would get a new one at
    // every start.
    if (!_preferences.GetString(AttributionIdKey).empty())
        return;
    _preferences.SetString(AttributionIdKey, _entropy.NextGuid());
}

// On a first start this is empty until Initialize has run.
std::string LocalAttributionService::AttributionId() const {
    return _preferences.GetString(AttributionIdKey);
}

} // namespace brackwold
