#include "backend/store/i_backend_store.h"
#include "base/files/disk_file_system.h"
#include "base/log/log.h"
#include "base/records/serialization.h"
#include "engine/device/crashes/fatal_crash_recorder.h"
#include "engine/device/crashes/forced_crash.h"
#include "game/online/cloud/cloud_sdk_service.h"
#include "game/online/cloud/i_cloud_sdk_service.h"
#include "game/services/crash_reports/crash_report_queue.h"
#include "playtest/core/harness.h"
#include "tests/game/game_fixture.h"

#include <csignal>
#include <filesystem>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brackwold {
namespace {

/// A data folder on the disk of the test's own, as a fatal report needs a real file to be written into.
struct DataFolderOnDisk {
    DataFolderOnDisk() {
        static int count = 0;
        Path = std::filesystem::temp_directory_path() / fmt::format("fatal_crash_test_{}_{}", getpid(), ++count);
        std::filesystem::remove_all(Path);
        std::filesystem::create_directories(Path);
    }
    ~DataFolderOnDisk() { std::filesystem::remove_all(Path); }
    std::filesystem::path Path;
};

/// Whether the child ended by the signal, as the fault would have ended it. Under the sanitizers their own handler
/// comes after ours and ends the process with a report and an exit code.
bool EndedBy(int status, int signal) {
#if defined(__SANITIZE_ADDRESS__) || (defined(__has_feature) && __has_feature(address_sanitizer))
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
        return true;
#endif
    return WIFSIGNALED(status) && WTERMSIG(status) == signal;
}

/// The reports that the game of the folder has, in its queue or already in its own service's database.
std::vector<CrashReportDto> ReportsOf(Harness& game) {
    std::vector<CrashReportDto> reports;
    for (const CrashReportQueue::Queued& queued : game.Resolve<CrashReportQueue>().All())
        reports.push_back(queued.Report);
    auto* cloud = dynamic_cast<CloudSdkService*>(&game.Resolve<ICloudSdkService>());
    if (!cloud)
        return reports;
    cloud->Store().Read([&](IStoreTransaction& transaction) {
        for (const char* environment : {"production", "development"})
            for (const KeptRecord& kept : transaction.Kept(KeptKind::CrashReport, environment, 0, INT64_MAX, ""))
                reports.push_back(ParseRecord<CrashReportDto>(kept.Json));
    });
    return reports;
}

struct FatalCase {
    ForcedCrashKind Kind;
    int Signal;
    const char* Reason;
    /// A function that the top of the stack must name.
    const char* Function;
};

class FatalCrashTest : public testing::TestWithParam<FatalCase> {};

// The game runs in a child process and crashes there as the developers' menu makes it; its next launch on the same
// folder finds the report, names the game's functions, and hands it to the service.
TEST_P(FatalCrashTest, IsFoundAtTheNextLaunchWithTheGamesFunctionNames) {
    const FatalCase& fault = GetParam();
    const DataFolderOnDisk folder;
    EXPECT_EXIT(
        {
            Harness game({.DataPath = folder.Path});
            LogError("The last error before the crash\nwhat led to it");
            ForceCrash(fault.Kind);
        },
        [&](int status) { return EndedBy(status, fault.Signal); }, "");
    ASSERT_FALSE(std::filesystem::is_empty(folder.Path / "crash")) << "the handler wrote its report";

    Harness game({.DataPath = folder.Path});
    game.Wait(2);
    std::vector<CrashReportDto> fatal;
    for (CrashReportDto& report : ReportsOf(game))
        if (report.Kind == "fatal")
            fatal.push_back(std::move(report));
    ASSERT_EQ(fatal.size(), 1u);
    const CrashReportDto& report = fatal[0];
    EXPECT_EQ(report.Reason, fault.Reason);
    EXPECT_NE(report.Stack.find(fault.Function), std::string::npos) << report.Stack;
    EXPECT_EQ(report.Stack.find("WriteReport"), std::string::npos)
        << "the fault's frames come first, not the handler's: " << report.Stack;
    EXPECT_TRUE(std::ranges::find(report.Breadcrumbs, "what led to it") != report.Breadcrumbs.end());
    EXPECT_FALSE(report.UserId.empty());
    EXPECT_NE(report.Build.find("debug"), std::string::npos);
    for (const std::filesystem::directory_entry& file : std::filesystem::directory_iterator(folder.Path / "crash"))
        EXPECT_FALSE(file.path().filename().string().starts_with("fatal-")) << "collected once";
}

INSTANTIATE_TEST_SUITE_P(
    EachFault, FatalCrashTest,
    testing::Values(FatalCase{ForcedCrashKind::AccessViolation, SIGSEGV, "SIGSEGV", "WriteThroughNull"},
                    FatalCase{ForcedCrashKind::Abort, SIGABRT, "SIGABRT", "brackwold::ForceCrash"},
                    FatalCase{ForcedCrashKind::DivideByZero, SIGFPE, "SIGFPE", "DivideIntegerByZero"},
                    FatalCase{ForcedCrashKind::BusError, SIGBUS, "SIGBUS", "brackwold::ForceCrash"},
                    FatalCase{ForcedCrashKind::IllegalInstruction, SIGILL, "SIGILL", "ExecuteIllegalInstruction"},
                    FatalCase{ForcedCrashKind::UncaughtException, SIGABRT, "std::runtime_error",
                              "ThrowPastEveryHandler"}),
    [](const auto& info) { return std::string(EnumName(info.param.Kind)); });

// What a crash leaves may be cut short by a fault in the handler, or be no report at all; a report that was being
// read when the game last ended may have ended it. None of them stops a launch.
TEST(FatalCrashFilesTest, DamagedCutOrFatalToReadReportsNeverStopALaunch) {
    const DataFolderOnDisk folder;
    DiskFileSystem files(folder.Path);
    files.Write("crash/fatal-1000-1.txt", "not a report at all");
    files.Write("crash/fatal-2000-2.txt", "brackwold-crash 1\nbuild 1.0 debug\ntime 2000\nsignal SIGSEGV\nframe 0x12");
    files.Write("crash/fatal-3000-3.txt.reading", "brackwold-crash 1\ntime 3000\nsignal SIGBUS\nframe 0x40\nmaps\n");
    files.Write("crash/report-0000000004000-x.json", "{ damaged");

    Harness game({.DataPath = folder.Path});
    game.Wait(2);
    std::vector<std::string> reasons;
    for (const CrashReportDto& report : ReportsOf(game))
        reasons.push_back(report.Reason);
    std::ranges::sort(reasons);
    EXPECT_EQ(reasons, (std::vector<std::string>{"SIGBUS", "SIGSEGV"}));
    EXPECT_EQ(files.List("unreadable").size(), 2u) << "the damaged ones are set aside, not lost";
}

class ErrorReportTest : public GameTest {};

// An error that the game lives through is a report at once, with what was logged before it, and the same error again
// is none; the game's own service keeps it.
TEST_F(ErrorReportTest, AnErrorIsReportedOnceWithItsBreadcrumbs) {
    for (int i = 0; i < 3; ++i)
        LogError("[Shop] Cannot buy\nThe offer has ended");
    TakeErrors();
    Wait(2);
    std::vector<CrashReportDto> reports = ReportsOf(*this);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Kind, "error");
    EXPECT_EQ(reports[0].Message, "[Shop] Cannot buy");
    EXPECT_EQ(reports[0].Breadcrumbs.back(), "The offer has ended");
    EXPECT_NE(reports[0].Stack.find("TestBody"), std::string::npos) << reports[0].Stack;
}

// The queue keeps the newest reports: past its bound the oldest go first. A disk that refuses to keep one costs that
// report alone.
TEST_F(ErrorReportTest, TheQueueIsBoundedOldestFirstAndAFullDiskCostsOnlyTheReport) {
    CrashReportQueue& queue = Resolve<CrashReportQueue>();
    Play("unwritable all");
    LogError("[Shop] Lost to a full disk");
    Play("unwritable off");
    for (int i = 0; i < CrashReportQueue::MaxReports + 5; ++i)
        queue.Add({.Id = fmt::format("r{}", i),
                   .Kind = "error",
                   .Message = fmt::format("report {}", i),
                   .Time = DateTimeOffset::FromUnixTimeMilliseconds(1'000'000 + i).ToString()});
    TakeErrors();
    const std::vector<CrashReportQueue::Queued> queued = queue.All();
    ASSERT_EQ(queued.size(), static_cast<std::size_t>(CrashReportQueue::MaxReports));
    EXPECT_EQ(queued.front().Report.Id, "r5");
    EXPECT_EQ(queued.back().Report.Id, fmt::format("r{}", CrashReportQueue::MaxReports + 4));
    EXPECT_FALSE(TakeWarnings().empty()) << "the lost report is warned of";
}

} // namespace
} // namespace brackwold
