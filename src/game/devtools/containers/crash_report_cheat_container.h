#pragma once

#include "engine/device/crashes/forced_crash.h"
#include "game/devtools/cheat_container.h"

namespace brackwold {

class CrashReportQueue;
class ILogger;

/// Tries the crash reports out: an error that becomes a report, a crash of the chosen kind, and the reports that wait
/// to be sent.
class CrashReportCheatContainer final : public CheatContainer {
public:
    static constexpr const char* KCategoryName = "CrashReports";

    CrashReportCheatContainer();
    std::string CategoryName() const override { return KCategoryName; }

private:
    std::string QueueText();

    ILogger& _logger = Inject();
    CrashReportQueue& _queue = Inject();
    ForcedCrashKind _crashCategory = static_cast<ForcedCrashKind>(0);
};

} // namespace brackwold
