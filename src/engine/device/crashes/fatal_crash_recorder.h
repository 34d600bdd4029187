#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace brackwold {

/// Writes a report of a crash that ends the process: SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL, or an exception that
/// nothing catches. The signal handler allocates nothing and calls only what a handler may: it writes the signal,
/// the raw return addresses, the build, the user id, the breadcrumbs and the process's memory map into a file of the
/// folder, by which the next launch names the functions (FatalCrashFile). Then the process ends as it would have: the
/// handler that was there before, or the default, takes the signal.
///
/// A fault inside the handler ends the process at once, leaving a report cut short, which the next launch still reads.
/// A full disk leaves no report. There is one recorder for the process; its state is static, so that a handler can
/// reach it.
class FatalCrashRecorder {
public:
    static constexpr int MaxBreadcrumbs = 100;
    /// A longer line is cut.
    static constexpr std::size_t MaxBreadcrumbBytes = 511;
    static constexpr std::size_t MaxUserIdBytes = 127;
    static constexpr std::string_view FilePrefix = "fatal-";
    static constexpr std::string_view FileSuffix = ".txt";

    /// Starts recording into the folder, which it makes. A second call moves the recording to its folder.
    static void Install(const std::filesystem::path& folder, std::string_view build);
    /// Gives the signals and the terminate handler back to those that had them before Install.
    static void Uninstall();
    static bool IsInstalled();

    static void SetUserId(std::string_view id);
    /// The last lines logged before a report; the oldest goes once there are MaxBreadcrumbs.
    static void AddBreadcrumb(std::string_view line);
    static std::vector<std::string> Breadcrumbs();
    static void ClearBreadcrumbs();
};

} // namespace brackwold
