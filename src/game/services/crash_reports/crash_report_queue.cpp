/*
 * Keeps crash reports as JSON files whose names carry their time, so the disk itself is the queue
 * and nothing of it is held in memory. Add writes a report, trims the oldest files past the limits
 * and then tells the subscribers; All, Oldest and Remove serve whoever sends the reports on.
 * CollectFatalReports turns the files that fatal crashes left into ordinary reports and passes
 * them through Add. File errors end in a warning here instead of reaching the callers of these
 * methods, and a file that does not parse is moved out of the queue's way.
 */
#include "game/services/crash_reports/crash_report_queue.h"

#include "base/crypto/entropy.h"
#include "base/files/i_file_system.h"
#include "base/files/unreadable_files.h"
#include "base/log/log.h"
#include "base/records/serialization.h"
#include "engine/device/crashes/fatal_crash_file.h"
#include "engine/device/crashes/fatal_crash_recorder.h"
#include "game/app/time/i_time_provider.h"

#include <algorithm>

#include <fmt/format.h>

namespace brackwold {

namespace {

// QueuedPaths knows the queue's own files by this prefix and the .json ending, so the files of
// fatal crashes in the same folder are neither sent nor counted by Trim until Collect has
// converted them.
constexpr std::string_view ReportPrefix = "crash/report-";
/// A fatal report being read: if the game ends meanwhile, the next launch reads it again without symbols.
constexpr std::string_view ReadingSuffix = ".reading";
/// The most that a fatal report may hold: its frames, breadcrumbs and the memory map.
constexpr std::uint64_t MaxFatalFileBytes = 4 << 20;

std::string SignalDescription(std::string_view signal) {
    if (signal == "SIGSEGV")
        return "Segmentation fault";
    if (signal == "SIGABRT")
        return "Aborted";
    if (signal == "SIGFPE")
        return "Floating-point exception";
    if (signal == "SIGBUS")
        return "Bus error";
    if (signal == "SIGILL")
        return "Illegal instruction";
    return std::string(signal);
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

} // namespace

// The event comes last because a subscriber may read the queue at once, and the file must be there
// by then.
void CrashReportQueue::Add(const CrashReportDto& report) {
    // Names sort by time, so that the oldest comes first.
    const std::int64_t ms = DateTimeOffset::TryParse(report.Time).value_or(_time.UtcNow()).ToUnixTimeMilliseconds();
    // The padding to 13 digits makes the order of names the order of times: 5 ms becomes
    // 0000000000005 and sorts before 1700000000000. A time before 1970 counts as 0, as a minus
    // sign would break that order. The id keeps two reports of the same millisecond apart.
    const std::string path = fmt::format("{}{:013}-{}.json", ReportPrefix, std::max<std::int64_t>(ms, 0), report.Id);
    try {
        _files.Write(path, Serialize(report));
        Trim();
    } catch (const FileError& error) {
        LogWarning("A crash report could not be kept: {}", error.what());
        return;
    }
    _added.OnNext({});
}

// Keeps the order in which the file system lists the files; Oldest and Trim both take the first
// path for the oldest report.
std::vector<std::string> CrashReportQueue::QueuedPaths() {
    std::vector<std::string> paths;
    for (std::string& path : _files.List(Folder))
        if (path.starts_with(ReportPrefix) && path.ends_with(".json"))
            paths.push_back(std::move(path));
    return paths;
}

// The inner catches deal with one bad file and let the loop go on to the next. A FileError ends
// the loop, and what was read until then is still returned.
std::vector<CrashReportQueue::Queued> CrashReportQueue::All() {
    std::vector<Queued> queued;
    try {
        for (const std::string& path : QueuedPaths()) {
            try {
                // A file that gives no text is passed over without a warning.
                const std::optional<std::string> text = _files.Read(path, MaxBytes);
                if (text)
                    queued.push_back({path, ParseRecord<CrashReportDto>(*text)});
            } catch (const DataError& error) {
                SetAside(path, error.what());
            } catch (const FileTooLarge& error) {
                SetAside(path, error.what());
            }
        }
    } catch (const FileError& error) {
        LogWarning("The crash reports could not be read: {}", error.what());
    }
    return queued;
}

// Reads the whole queue to return its first report, so files that do not parse are set aside on
// the way and cannot block the ones behind them.
std::optional<CrashReportQueue::Queued> CrashReportQueue::Oldest() {
    std::vector<Queued> all = All();
    if (all.empty())
        return std::nullopt;
    return std::move(all.front());
}

void CrashReportQueue::Remove(const std::string& path) {
    try {
        _files.Delete(path);
    } catch (const FileError& error) {
        LogWarning("A crash report that was sent could not be removed: {}", error.what());
    }
}

// Throws FileError to Add, which logs it.
void CrashReportQueue::Trim() {
    std::vector<std::string> paths = QueuedPaths();
    std::uint64_t bytes = 0;
    std::vector<std::uint64_t> sizes;
    for (const std::string& path : paths) {
        // A file whose size is not known counts as 0 bytes, but still as one report.
        sizes.push_back(_files.Size(path).value_or(0));
        bytes += sizes.back();
    }
    // Either limit alone is enough to delete. With 52 small reports, i = 0 and i = 1 go and the
    // loop stops at 50. With two reports of 600 and 500 KiB, the sum of 1100 is over 1024, so the
    // first goes and 500 remain. A single report larger than MaxBytes is deleted too, even if it
    // was just added.
    for (std::size_t i = 0; i < paths.size() && (paths.size() - i > MaxReports || bytes > MaxBytes); ++i) {
        _files.Delete(paths[i]);
        bytes -= sizes[i];
    }
}

// Takes the file out of the queue by moving it, or by deleting it when the move fails; left in
// place, it would fail again at every read. A FileError from the deletion goes on to the caller,
// and both All and CollectFatalReports catch it.
void CrashReportQueue::SetAside(const std::string& path, std::string_view why) {
    LogWarning("The crash report {} does not read, and is set aside: {}", path, why);
    try {
        MoveToUnreadable(_files, path, _time.UtcNow().ToUnixTimeSeconds());
    } catch (const FileError&) {
        _files.Delete(path);
    }
}

void CrashReportQueue::CollectFatalReports() {
    std::vector<std::string> paths;
    try {
        paths = _files.List(Folder);
    } catch (const FileError& error) {
        LogWarning("The crash reports could not be read: {}", error.what());
        return;
    }
    const std::string prefix = fmt::format("{}/{}", Folder, FatalCrashRecorder::FilePrefix);
    // The list was taken before any file was moved, so a report that Collect renames is not met a
    // second time in this pass. Each file has its own try, so one that fails does not keep the
    // others waiting.
    for (const std::string& path : paths) {
        if (!path.starts_with(prefix))
            continue;
        try {
            if (path.ends_with(FatalCrashRecorder::FileSuffix))
                Collect(path, true);
            else if (path.ends_with(ReadingSuffix))
                Collect(path, false);
        } catch (const FileError& error) {
            // A full disk, most likely: the report waits for the next launch.
            LogWarning("The report of a fatal crash waits: {}", error.what());
        }
    }
}

// With symbolize set, path is a report not yet tried; otherwise it is one that already carries the
// reading suffix from an earlier launch.
void CrashReportQueue::Collect(const std::string& path, bool symbolize) {
    std::string reading = path;
    if (symbolize) {
        reading = path + std::string(ReadingSuffix);
        // The move comes before the parsing and the symbols, so that the name on disk already
        // records the attempt if either of them ends the game.
        _files.Move(path, reading);
    }
    std::optional<FatalCrashFile> file;
    try {
        const std::optional<std::string> text = _files.Read(reading, MaxFatalFileBytes);
        file = text ? FatalCrashFile::Parse(*text) : std::nullopt;
    } catch (const FileTooLarge& error) {
        return SetAside(reading, error.what());
    }
    if (!file)
        return SetAside(reading, "it is not a crash report");

    // A crash by signal names its signal; a report without one is taken as an uncaught exception,
    // with its own type and message.
    const bool isException = file->Signal.empty();
    std::vector<std::string> frames;
    if (symbolize)
        frames = file->Symbolize();
    else
        for (const std::uint64_t address : file->Frames)
            frames.push_back(fmt::format("0x{:x}", address));
    // The note is added before the trimming below, which erases from the front, so it stays as the
    // last breadcrumb and the oldest ones make room for it.
    if (!file->IsWhole)
        file->Breadcrumbs.emplace_back("(the report was cut short as the game ended)");
    if (file->Breadcrumbs.size() > FatalCrashRecorder::MaxBreadcrumbs)
        file->Breadcrumbs.erase(file->Breadcrumbs.begin(),
                                file->Breadcrumbs.end() - FatalCrashRecorder::MaxBreadcrumbs);
    CrashReportDto report{
        .Id = _entropy.NextGuid(),
        .Kind = "fatal",
        .Reason = isException ? (file->ExceptionType.empty() ? "exception" : file->ExceptionType) : file->Signal,
        .Message = isException ? file->Message : SignalDescription(file->Signal),
        .Stack = Lines(frames),
        .Breadcrumbs = std::move(file->Breadcrumbs),
        .Build = file->Build,
        .Time = DateTimeOffset::FromUnixTimeMilliseconds(file->TimeMs).ToString(),
        .UserId = file->UserId,
    };
    Add(report);
    _files.Delete(reading);
}

} // namespace brackwold
