/*
 * Hands errors from the game's log to the cloud's crash reporting client. The constructor fetches
 * the client and gives it an id for the user. From then on the listener calls Hear for what is
 * logged, and Hear splits an error into message and details and records the message with a stack
 * trace. StackTrace walks the current thread's calls, names them through FatalCrashFile and drops
 * the frames that ShouldHideFromStackTrace matches.
 */
#include "game/app/logging/crash_report_logger.h"

#include "base/text/strings.h"
#include "engine/device/crashes/fatal_crash_file.h"
#include "game/app/platform/device_identity.h"
#include "game/app/platform/i_preferences_manager.h"
#include "game/online/cloud/i_cloud_sdk_service.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <sstream>

#include <execinfo.h>

namespace brackwold {
namespace {

constexpr int MostFrames = 64;

/// Frames of the machinery between a fault and its report, which tell the reader nothing.
constexpr std::array HiddenFrames = {"brackwold::CrashReportLogger",
                                     "brackwold::LogListener",
                                     "brackwold::WriteLog",
                                     "brackwold::LogError",
                                     "brackwold::LogException",
                                     "brackwold::ILogger",
                                     "brackwold::TransientLogger",
                                     "brackwold::Task",
                                     "brackwold::TaskState",
                                     "brackwold::detail::Promise",
                                     "brackwold::(anonymous namespace)::Announce"};

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

} // namespace

bool CrashReportLogger::ShouldHideFromStackTrace(std::string_view frame) {
    // Matches anywhere in the frame's text, so the entry "brackwold::Task" also hides a frame of
    // brackwold::TaskOwner.
    return std::ranges::any_of(HiddenFrames, [&](std::string_view hidden) { return frame.find(hidden) != frame.npos; });
}

CrashReportLogger::CrashReportLogger() {
    ICloudSdkService& cloud = Inject();
    _reports = cloud.CrashReports();
    // The listener member is already constructed when this body runs, so Hear has to cope with a
    // null client, both until the line above has run and for good where the cloud gives none.
    if (!_reports)
        return;
    const DeviceIdentity& device = Inject();
    _reports->SetUserId(device.Id());
    // The player's own id serves better, once there is one.
    const IPreferencesManager& preferences = Inject();
    if (const std::string player = preferences.UserId(); !player.empty())
        _reports->SetUserId(player);
}

void CrashReportLogger::Hear(LogLevel level, std::string_view line) const {
    if (!_reports || level != LogLevel::Error)
        return;
    const std::size_t end = line.find('\n');
    const std::string_view message = line.substr(0, end);
    // "Load failed\ncode 5" gives the message "Load failed" and the description "code 5". Without
    // a line break end is npos, and npos + 1 wraps to 0, which would repeat the whole line as its
    // own description.
    const std::string_view description = end == line.npos ? std::string_view() : line.substr(end + 1);
    if (!IsBlank(description))
        _reports->Log(std::string(description));
    if (!IsBlank(message)) {
        const CrashReportException exception(std::string(message), StackTrace());
        _reports->RecordException(exception.what(), exception.StackTrace());
    }
}

std::string CrashReportLogger::StackTrace() {
    std::array<void*, MostFrames> frames{};
    // Frames beyond the innermost 64 are cut off, and the hidden ones count towards that number,
    // as they are filtered out only after naming.
    const int count = backtrace(frames.data(), MostFrames);
    // Named as a fatal crash's frames are at the next launch, from this process's own map.
    FatalCrashFile here;
    for (int index = 0; index < count; ++index)
        here.Frames.push_back(reinterpret_cast<std::uintptr_t>(frames[static_cast<std::size_t>(index)]));
    std::ifstream maps("/proc/self/maps");
    std::ostringstream text;
    text << maps.rdbuf();
    here.Maps = text.str();
    std::string trace;
    for (const std::string& frame : here.Symbolize())
        if (!ShouldHideFromStackTrace(frame))
            trace += frame + "\n";
    return trace;
}

} // namespace brackwold
