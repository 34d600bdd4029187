#include "game/app/logging/crash_report_logger.h"

#include "base/text/strings.h"
#include "game/app/platform/device_identity.h"
#include "game/app/platform/i_preferences_manager.h"
#include "game/online/cloud/i_cloud_sdk_service.h"

#include <algorithm>
#include <array>
#include <memory>

#include <cxxabi.h>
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

/// The function's name from a line of the form "file(mangled+offset) [address]", or else the whole line.
std::string FrameName(std::string_view symbol) {
    const std::size_t open = symbol.find('(');
    const std::size_t plus = symbol.find('+', open);
    if (open == std::string_view::npos || plus == std::string_view::npos || plus == open + 1)
        return std::string(symbol);
    const std::string mangled(symbol.substr(open + 1, plus - open - 1));
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : mangled;
}

bool IsHidden(std::string_view frame) {
    return std::ranges::any_of(HiddenFrames, [&](std::string_view hidden) { return frame.find(hidden) != frame.npos; });
}

} // namespace

CrashReportLogger::CrashReportLogger() {
    ICloudSdkService& cloud = Inject();
    _reports = cloud.CrashReports();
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
    const std::string_view description = end == line.npos ? std::string_view() : line.substr(end + 1);
    if (!IsBlank(description))
        _reports->Log(std::string(description));
    if (!IsBlank(message))
        _reports->RecordException(std::string(message), StackTrace());
}

std::string CrashReportLogger::StackTrace() {
    std::array<void*, MostFrames> frames{};
    const int count = backtrace(frames.data(), MostFrames);
    const std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames.data(), count), &std::free);
    std::string trace;
    for (int index = 0; symbols && index < count; ++index) {
        const std::string frame = FrameName(symbols.get()[index]);
        if (!IsHidden(frame))
            trace += frame + "\n";
    }
    return trace;
}

} // namespace brackwold
