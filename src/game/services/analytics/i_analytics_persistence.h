#pragma once

#include "base/reactive/reactive_property.h"
#include "base/time/date_time_offset.h"

#include <string>

namespace brackwold {

enum class EventType : int;

/// The analytics record of the savegame.
class IAnalyticsPersistence {
public:
    virtual ~IAnalyticsPersistence() = default;

    virtual DateTimeOffset SessionTimeoutStartedUtc() const = 0;
    virtual void SetSessionTimeoutStartedUtc(DateTimeOffset value) = 0;
    /// 0 until the first session.
    virtual ReactiveProperty<int>& SessionNumber() = 0;
    virtual ReactiveProperty<int>& LoggedDays() = 0;
    virtual DateTimeOffset LoggedStartedUtc() const = 0;
    virtual void SetLoggedStartedUtc(DateTimeOffset value) = 0;
    virtual const std::string& AbTestGroup() const = 0;

    /// The id for the next event, in decimal; taking it advances the counter.
    virtual std::string GetSequentialId() = 0;
    virtual void SetEventSent(EventType eventType) = 0;
    virtual bool HasSentEventBefore(EventType eventType) const = 0;
};

} // namespace brackwold
