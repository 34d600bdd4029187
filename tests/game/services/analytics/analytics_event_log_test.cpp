#include "base/files/memory_file_system.h"
#include "base/inject/container.h"
#include "base/json/json.h"
#include "base/log/log.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/services/analytics/analytics_event_log.h"
#include "game/services/analytics/analytics_event_sender.h"

#include <memory>
#include <sstream>

#include <gmock/gmock.h>

namespace brackwold {
namespace {

struct ReleaseBuild final : IEnvironmentProvider {
    bool IsDebugBuild() const override { return false; }
    bool IsSandboxAnalytics() const override { return false; }
    Version ClientVersion() const override { return {}; }
};

/// The log of one launch after another, on files that fail on request.
class AnalyticsEventLogTest : public testing::Test, protected LogCapture {
protected:
    void Launch() {
        _scope = std::make_unique<Container>();
        _scope->BindInterfacesToInstance<IFileSystem>(Files);
        _scope->BindInterfacesToInstance<IEnvironmentProvider>(_build);
        _scope->BindInterfacesAsSingleTo<AnalyticsEventLog>();
        _scope->Start();
    }

    void Log(std::string_view name) {
        _scope->Resolve<AnalyticsEventLog>().Append(
            Json{{"platform", "analytics"}, {"event", name}, {"params", {{"level", 3}}}});
    }

    /// The names that a sender reads from both files, as it reads them at a launch.
    std::vector<std::string> Sendable() {
        std::vector<std::string> names;
        for (const std::string_view path : {AnalyticsEventLog::OlderPath, AnalyticsEventLog::Path}) {
            const std::string text = Files.Read(path).value_or("");
            std::istringstream lines(text);
            for (std::string line; std::getline(lines, line);)
                if (const std::optional<AnalyticsEventDto> event = AnalyticsEventSender::EventOf(line))
                    names.push_back(event->Name);
        }
        return names;
    }

    MemoryFileSystem Files;

private:
    ReleaseBuild _build;
    std::unique_ptr<Container> _scope;
};

// A write that fails, as on a full disk, at each of its file operations in turn, leaves part of its line or none: that
// event alone is lost, not the next one, whether this launch writes it or the next, nor the one before. A log that is
// full moves to the older file on the way.
TEST_F(AnalyticsEventLogTest, ATornLineCostsOnlyItsOwnEvent) {
    for (const bool isFull : {false, true})
        for (const bool relaunches : {false, true})
            for (int n = 1;; ++n) {
                SCOPED_TRACE(testing::Message() << "full " << isFull << ", relaunch " << relaunches << ", n " << n);
                Files = {};
                if (isFull)
                    Files.Write(AnalyticsEventLog::Path, std::string(AnalyticsEventLog::MaxBytes - 120, ' ') + "\n");
                Launch();
                Log("before");
                Files.FailOperation(n);
                Log("torn");
                const bool failed = Files.HasFailed();
                Files.StopFailing();
                if (relaunches)
                    Launch();
                Log("after");
                const std::vector<std::string> expected = failed ? std::vector<std::string>{"before", "after"}
                                                                 : std::vector<std::string>{"before", "torn", "after"};
                EXPECT_EQ(Sendable(), expected);
                if (!failed)
                    break;
            }
    EXPECT_THAT(Warnings, testing::Each(testing::HasSubstr("the event log could not be written")));
}

} // namespace
} // namespace brackwold
