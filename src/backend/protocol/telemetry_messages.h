#pragma once

#include "base/records/record.h"

#include <string>
#include <vector>

// What a game tells its studio of how it is played and of how it failed. The service keeps both for the operators'
// tools alone: no function reads them back.
namespace brackwold {

/// One line of the device's analytics log.
struct AnalyticsEventDto {
    /// The device's own id of the event, a GUID: an event sent again is kept once.
    std::string Id;
    /// "analytics", "attribution" for an attribution platform's event, whose name is its token, or "telemetry" for the
    /// performance figures (loading times, the performance mode).
    std::string Platform;
    std::string Name;
    /// When it happened by the device's clock, in ISO 8601 with its offset.
    std::string Time;
    /// The event's parameters, as the JSON text of an object.
    std::string Parameters;
    RECORD(AnalyticsEventDto, Id, Platform, Name, Time, Parameters);
};

/// The events in the order that the device logged them, oldest first.
struct LogAnalyticsEventsRequest {
    std::vector<AnalyticsEventDto> Events;
    RECORD(LogAnalyticsEventsRequest, Events);
};

/// How many of the batch's events were malformed, and so not kept; the others were.
struct LogAnalyticsEventsResponse {
    int Dropped = 0;
    RECORD(LogAnalyticsEventsResponse, Dropped);
};

/// A fault that a player met: one that ended the game, or an error that it logged and lived through.
struct CrashReportDto {
    /// The device's own id of the report, a GUID: a report sent again is kept once.
    std::string Id;
    /// "fatal" or "error".
    std::string Kind;
    /// A fatal crash's signal ("SIGSEGV") or the type of the exception that nothing caught; empty for an error.
    std::string Reason;
    std::string Message;
    /// The calls that led to it, the innermost first, one a line.
    std::string Stack;
    /// The last lines that the game logged before it, oldest first.
    std::vector<std::string> Breadcrumbs;
    /// The game's version and kind of build, as "1.4.0 release".
    std::string Build;
    /// When it happened by the device's clock, in ISO 8601 with its offset.
    std::string Time;
    /// Whom the game took itself to be playing for: the device's id, then the player's once there is one. The service
    /// keeps the report under the caller's account whatever this says.
    std::string UserId;
    RECORD(CrashReportDto, Id, Kind, Reason, Message, Stack, Breadcrumbs, Build, Time, UserId);
};

} // namespace brackwold
