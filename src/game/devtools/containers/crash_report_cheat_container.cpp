/*
 * Sends a test error to the log, forces a crash of the chosen kind and shows what waits in the
 * report queue. The queue's text is built anew at each read, so the overlay only has to be told
 * when to read again, either by the queue's own notice or by the Update Queue action.
 */
#include "game/devtools/containers/crash_report_cheat_container.h"

#include "base/lifetime/disposable.h"
#include "game/app/logging/i_logger.h"
#include "game/services/crash_reports/crash_report_queue.h"

#include <fmt/format.h>

namespace brackwold {

CrashReportCheatContainer::CrashReportCheatContainer() {
    _logger.SetTag("Cheats");
    AddMethod("Log Error", [this] { _logger.Error("Crash report test error"); }, 1);
    AddProperty<ForcedCrashKind>(
        "_crashCategory", [this] { return _crashCategory; }, [this](ForcedCrashKind kind) { _crashCategory = kind; },
        2);
    AddMethod("Crash", [this] { ForceCrash(_crashCategory); }, 3);
    // The empty setter makes this row read-only.
    CheatOptionPtr queue = AddProperty<std::string>("Queue", [this] { return QueueText(); }, {}, 4);
    // The subscription holds the option by shared pointer and is handed to the container's
    // disposer, which bounds its life.
    _queue.Added().Subscribe([queue] { queue->NotifyValueChanged(); }).AddTo(Disposer());
    AddMethod("Update Queue", [queue] { queue->NotifyValueChanged(); }, 5);
}

std::string CrashReportCheatContainer::QueueText() {
    const std::vector<CrashReportQueue::Queued> queued = _queue.All();
    if (queued.empty())
        return "none waiting";
    // Needs the check above, since back() on an empty vector is undefined. The reference points
    // into the local copy of the list, which lasts until the text is built.
    const CrashReportDto& newest = queued.back().Report;
    return fmt::format("{} waiting; newest: {} {}", queued.size(), newest.Kind,
                       newest.Reason.empty() ? newest.Message : newest.Reason);
}

} // namespace brackwold
