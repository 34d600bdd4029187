#pragma once

#include "base/inject/inject.h"
#include "base/json/json_fwd.h"

#include <string>
#include <string_view>

namespace brackwold {

class AnalyticsEventLog;
class IEntropy;
class ITimeProvider;
class PreferencesManager;

/// Receives named events with typed parameters.
class IAnalyticsPlatform {
public:
    virtual ~IAnalyticsPlatform() = default;

    /// `parameters` is an object of integers, numbers and texts.
    virtual void LogEvent(std::string_view name, const Json& parameters) = 0;
};

/// Receives events by their 6-character tokens, with text parameters.
class IAttributionPlatform {
public:
    virtual ~IAttributionPlatform() = default;

    virtual void TrackEvent(std::string_view token, const Json& callbackParameters, const Json& partnerParameters) = 0;
};

/// The attribution platform's id of this device.
class IAttributionService {
public:
    virtual ~IAttributionService() = default;

    virtual std::string AttributionId() const = 0;
};

/// Both local platforms write to the event log of the data folder.
class LocalAnalyticsPlatform final : public IAnalyticsPlatform {
public:
    void LogEvent(std::string_view name, const Json& parameters) override;

private:
    AnalyticsEventLog& _log = Inject();
    const ITimeProvider& _time = Inject();
};

class LocalAttributionPlatform final : public IAttributionPlatform {
public:
    void TrackEvent(std::string_view token, const Json& callbackParameters, const Json& partnerParameters) override;

private:
    AnalyticsEventLog& _log = Inject();
    const ITimeProvider& _time = Inject();
};

/// The device id is random, made on the first start and kept in the preferences. This device has no advertising id.
class LocalAttributionService final : public IAttributionService, public IInitializable {
public:
    static constexpr const char* AttributionIdKey = "AttributionId";

    void Initialize() override;
    std::string AttributionId() const override;

private:
    PreferencesManager& _preferences = Inject();
    IEntropy& _entropy = Inject();
};

} // namespace brackwold
