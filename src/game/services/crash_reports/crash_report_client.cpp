/*
 * Feeds the crash report queue from two sides: fatal reports of earlier launches are collected at
 * the start, and survived errors are added as they are recorded. Breadcrumbs live in
 * FatalCrashRecorder, so both kinds of report can draw on the same trail.
 */
#include "game/services/crash_reports/crash_report_client.h"

#include "base/crypto/entropy.h"
#include "base/files/i_file_system.h"
#include "base/log/log.h"
#include "engine/device/crashes/fatal_crash_recorder.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/app/time/i_time_provider.h"
#include "game/services/crash_reports/crash_report_queue.h"

namespace brackwold {

void CrashReportClient::Initialize() {
    // Whatever the reports of the last launches hold, this one starts.
    try {
        _queue.CollectFatalReports();
    } catch (const std::exception& error) {
        LogWarning("The reports of earlier crashes could not be collected: {}", error.what());
    }
    // A data folder in memory, as a test's, has nowhere for a handler to write.
    const std::optional<std::filesystem::path> folder = _files.NativePath(CrashReportQueue::Folder);
    if (!folder)
        return;
    try {
        FatalCrashRecorder::ClearBreadcrumbs();
        FatalCrashRecorder::Install(*folder, Build());
        // An id given before Initialize is kept in _userId and handed over again here, once the
        // recorder is installed.
        FatalCrashRecorder::SetUserId(_userId);
    } catch (const std::exception& error) {
        // Without the recorder the game still starts, and RecordException still queues its
        // reports.
        LogWarning("Fatal crashes go unreported: {}", error.what());
    }
}

void CrashReportClient::Dispose() {
    FatalCrashRecorder::Uninstall();
}

std::string CrashReportClient::Build() const {
    return _environment.ClientVersion().ToString() + (_environment.IsDebugBuild() ? " debug" : " release");
}

void CrashReportClient::SetUserId(std::string id) {
    _userId = std::move(id);
    FatalCrashRecorder::SetUserId(_userId);
}

void CrashReportClient::Log(std::string line) {
    FatalCrashRecorder::AddBreadcrumb(line);
}

void CrashReportClient::RecordException(std::string message, std::string stackTrace) {
    // The limit is tested before the insertion, so the set never holds more than 20 entries and a
    // 21st distinct error is dropped. The same message with another stack counts as new. emplace
    // copies both strings, which leaves them intact for the moves below.
    if (static_cast<int>(_reported.size()) >= MaxErrorReportsPerLaunch ||
        !_reported.emplace(message, stackTrace).second)
        return;
    _queue.Add({
        .Id = _entropy.NextGuid(),
        .Kind = "error",
        .Message = std::move(message),
        .Stack = std::move(stackTrace),
        .Breadcrumbs = FatalCrashRecorder::Breadcrumbs(),
        .Build = Build(),
        .Time = _time.UtcNow().ToString(),
        .UserId = _userId,
    });
}

} // namespace brackwold
