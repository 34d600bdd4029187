#pragma once

namespace brackwold {

/// `brackwold-server events`: the kept analytics events by name and day, sessions and players by day, and the
/// funnel of the tutorial and the first chapters.
int RunEventsTool(int count, char** arguments);

/// `brackwold-server crashes`: the kept crash reports by signature, most reported first, with the newest stack.
int RunCrashesTool(int count, char** arguments);

} // namespace brackwold
