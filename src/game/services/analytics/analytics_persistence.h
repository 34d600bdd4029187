#pragma once

#include "base/inject/inject.h"
#include "base/records/record.h"
#include "game/services/analytics/analytics_savegame.h"
#include "game/services/analytics/i_analytics_persistence.h"

namespace brackwold {

/// Serves the analytics record. The reactive counters write each new value straight into it.
class AnalyticsPersistence final : public IAnalyticsPersistence {
public:
    DateTimeOffset SessionTimeoutStartedUtc() const override { return _savegame.SessionTimeoutStartedUtc; }
    void SetSessionTimeoutStartedUtc(DateTimeOffset value) override { _savegame.SessionTimeoutStartedUtc = value; }
    ReactiveProperty<int>& SessionNumber() override { return _sessionNumber; }
    ReactiveProperty<int>& LoggedDays() override { return _loggedDays; }
    DateTimeOffset LoggedStartedUtc() const override { return _savegame.LoggedStartedUtc; }
    void SetLoggedStartedUtc(DateTimeOffset value) override { _savegame.LoggedStartedUtc = value; }
    const std::string& AbTestGroup() const override { return _savegame.AbTestGroup; }

    std::string GetSequentialId() override;
    void SetEventSent(EventType eventType) override;
    bool HasSentEventBefore(EventType eventType) const override;

private:
    AnalyticsSavegame& _savegame = Inject();
    ReactivePropertyWrapper<int> _sessionNumber{_savegame.LastSessionNumber};
    ReactivePropertyWrapper<int> _loggedDays{_savegame.LoggedDays};
};

/// How sessions are told apart, read from its asset.
struct AnalyticsConfig {
    /// Time away after which a return begins a new session.
    float SessionTimeoutInMinutes = 30;
    /// Time in the foreground before a return counts.
    float SessionMinTimeInSeconds = 10;
    RECORD(AnalyticsConfig, SessionTimeoutInMinutes, SessionMinTimeInSeconds);
};

} // namespace brackwold
