#pragma once

namespace brackwold {

class Container;

/// The crash-report client and its queue, for the root scope, before the online service that hands the client out.
void InstallCrashReports(Container& container);
/// What sends the queue, once the sign-in and the backend's functions are bound.
void InstallCrashReportSender(Container& container);

} // namespace brackwold
