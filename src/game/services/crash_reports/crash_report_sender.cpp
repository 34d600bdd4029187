/*
 * Drains the crash-report queue one report at a time over the backend. A sign-in or a newly added
 * report wakes it, and one running loop then reads the oldest report from the queue, submits it,
 * and removes it or waits before the next try. The _isSending flag keeps a second loop from
 * starting beside the first.
 */
#include "game/services/crash_reports/crash_report_sender.h"

#include "backend/protocol/retry_pause.h"
#include "base/tasks/waits.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/backend/i_backend_service.h"
#include "game/services/crash_reports/crash_report_queue.h"

#include <algorithm>

namespace brackwold {

namespace {

constexpr float FirstRetrySeconds = 30;
constexpr float LastRetrySeconds = 600;

} // namespace

void CrashReportSender::Initialize() {
    _authentication.IsAuthenticated().IfTrue().Subscribe([this] { Wake(); }).AddTo(_disposer);
    _queue.Added().Subscribe([this] { Wake(); }).AddTo(_disposer);
}

// A wake during a running loop can be dropped, as the loop asks the queue afresh on each turn and
// so finds reports that joined meanwhile.
void CrashReportSender::Wake() {
    if (!_isSending)
        SendQueued().Forget();
}

Task<> CrashReportSender::SendQueued() {
    _isSending = true;
    while (_authentication.IsAuthenticated().Value()) {
        std::optional<CrashReportQueue::Queued> next = _queue.Oldest();
        if (!next)
            break;
        const auto result = co_await _backend.SubmitCrashReport(next->Report, _disposer.Token());
        const bool malformed = result.ResultType == BackendResultType::FunctionsErrorCode &&
                               result.ErrorCode == static_cast<int>(CallableStatusCode::InvalidArgument);
        // Removing the report is what moves the loop on, since Oldest would otherwise return it
        // again. Both outcomes reset the pause to its first step. After a first failure the pause
        // is 30 s, or 45 s if the backend asked for 45.
        if (result.Success() || malformed) {
            _queue.Remove(next->Path);
            _failures = 0;
            continue;
        }
        // A rate of the backend's used up waits at least what it asked.
        co_await AwaitSeconds(std::max(GrowingPause(++_failures, FirstRetrySeconds, LastRetrySeconds),
                                       static_cast<float>(result.RetryAfterSeconds)));
    }
    _isSending = false;
}

} // namespace brackwold
