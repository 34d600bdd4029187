#pragma once

#include "backend/protocol/telemetry_messages.h"
#include "base/inject/inject.h"
#include "base/reactive/subject.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brackwold {

class IEntropy;
class IFileSystem;
class ITimeProvider;

/// The crash reports that wait in the data folder's `crash/` until the service has them, one file each, oldest first.
/// The folder is bounded: past MaxReports or MaxBytes the oldest go first. The reports of fatal crashes, which
/// FatalCrashRecorder leaves there as they happen, join the queue at the next launch with their functions named.
///
/// No trouble of these files stops the game: a disk that refuses a write loses that report with a warning, and a file
/// that does not read is moved to `unreadable/`.
class CrashReportQueue {
public:
    static constexpr std::string_view Folder = "crash";
    static constexpr int MaxReports = 50;
    static constexpr std::uint64_t MaxBytes = 1 << 20;

    struct Queued {
        std::string Path;
        CrashReportDto Report;
    };

    void Add(const CrashReportDto& report);
    /// Oldest first.
    std::vector<Queued> All();
    std::optional<Queued> Oldest();
    void Remove(const std::string& path);
    /// Told after each report that joins the queue.
    Observable<Unit> Added() const { return _added; }

    /// Queues the reports of the fatal crashes that earlier launches left. A report whose reading ended the game
    /// before (its symbols, say) is queued with its raw addresses.
    void CollectFatalReports();

private:
    std::vector<std::string> QueuedPaths();
    void Collect(const std::string& path, bool symbolize);
    void Trim();
    void SetAside(const std::string& path, std::string_view why);

    IFileSystem& _files = Inject();
    const ITimeProvider& _time = Inject();
    IEntropy& _entropy = Inject();
    Subject<Unit> _added;
};

} // namespace brackwold
