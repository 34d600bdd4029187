#include "backend/protocol/telemetry_messages.h"
#include "backend/store/i_backend_store.h"
#include "backend/telemetry/telemetry_reports.h"
#include "base/crypto/entropy.h"
#include "base/files/i_file_system.h"
#include "base/records/serialization.h"
#include "game/services/analytics/analytics_event_log.h"
#include "game/services/analytics/analytics_event_sender.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/services/crash_reports/crash_report_queue.h"
#include "tests/game/online/server_node.h"

#include <map>
#include <set>
#include <sstream>

namespace brackwold {
namespace {

class TelemetryServerTest : public ServerNodeGameTest {
protected:
    TelemetryServerTest() : ServerNodeGameTest({.Name = "telemetry"}) {}

    /// Also while the game is closed, once it was asked while the game ran.
    std::vector<KeptRecord> Kept(KeptKind kind) {
        if (_environment.empty())
            _environment = Environment();
        std::vector<KeptRecord> kept;
        WriteStore(
            [&](IStoreTransaction& transaction) { kept = transaction.Kept(kind, _environment, 0, INT64_MAX, ""); });
        return kept;
    }

    /// The ids of the device's log, both of its files.
    std::multiset<std::string> LoggedIds() {
        std::multiset<std::string> ids;
        for (const std::string_view path : {AnalyticsEventLog::OlderPath, AnalyticsEventLog::Path}) {
            std::istringstream lines(Files().Read(path).value_or(""));
            for (std::string line; std::getline(lines, line);)
                if (const auto event = AnalyticsEventSender::EventOf(line))
                    ids.insert(event->Id);
        }
        return ids;
    }

    std::multiset<std::string> KeptIds() {
        std::multiset<std::string> ids;
        for (const KeptRecord& record : Kept(KeptKind::AnalyticsEvent))
            ids.insert(record.Id);
        return ids;
    }

    void WaitUntilTheServerHasTheLog(std::string_view what, float seconds = 120) {
        WaitForTheNode([&] { return !LoggedIds().empty() && KeptIds() == LoggedIds(); }, what, seconds);
        EXPECT_EQ(KeptIds(), LoggedIds()) << what;
    }

    /// An event that the game holds: one batch has just gone, and the next waits for the pause between them.
    void LogAnEventThatWaits() {
        WaitUntilTheServerHasTheLog("the events so far");
        Resolve<IAnalyticsService>().TrackAdDailyRewardWatched();
        WaitWithTheNode(2);
        ASSERT_NE(KeptIds(), LoggedIds()) << "the event waits for the next batch";
    }

private:
    std::string _environment;
};

// A short session's last events go as the game goes to the background, and as it quits, rather than at the next
// launch, which may be days away or never come.
TEST_F(TelemetryServerTest, WhatTheGameHoldsGoesAsItGoesToTheBackgroundAndAsItQuits) {
    WaitForTheSignIn();
    LogAnEventThatWaits();
    Play("background");
    WaitUntilTheServerHasTheLog("the events held as the game went to the background", 10);

    Play("foreground");
    Resolve<IAnalyticsService>().TrackAdDailyRewardWatched();
    LogAnEventThatWaits();
    Quit();
    EXPECT_EQ(KeptIds(), LoggedIds()) << "the events held as the game quit";
    Launch();
}

// The server ends with the device's log, each event once: through a lost mark (a crash after the server took a batch
// and before the device noted it), an outage while events were logged, and a launch after each.
TEST_F(TelemetryServerTest, TheServerKeepsEachEventOfTheDevicesLogOnce) {
    WaitForTheSignIn();
    WaitUntilTheServerHasTheLog("the first events");

    // As if the game had died between the server's answer and the mark.
    Files().Delete(AnalyticsEventSender::SentPath);
    Restart();
    WaitUntilTheServerHasTheLog("the events sent again");

    Down();
    const std::size_t logged = LoggedIds().size();
    Restart();
    Play("background \n wait 1 \n foreground");
    Restart();
    Up();
    WaitUntilTheServerHasTheLog("the events of the outage");
    EXPECT_GT(LoggedIds().size(), logged);
}

// A fatal crash's report, sent again after a launch that died before its file went, is listed once by the operators'
// tool.
TEST_F(TelemetryServerTest, AFatalReportReachesTheServerOnce) {
    WaitForTheSignIn();
    const CrashReportDto report{.Id = "r-1",
                                .Kind = "fatal",
                                .Reason = "SIGSEGV",
                                .Message = "Segmentation fault",
                                .Stack = "brackwold::Victim()\nbrackwold::Caller()\n",
                                .Build = "1.0 debug",
                                .Time = "2026-12-10T11:00:00+00:00"};
    Resolve<CrashReportQueue>().Add(report);
    WaitForTheNode([&] { return Resolve<CrashReportQueue>().All().empty(); }, "the report to go");
    // The file is back, as after a crash before it was removed.
    Files().Write("crash/report-1796900400000-r-1.json", Serialize(report));
    Restart();
    WaitForTheNode([&] { return Resolve<CrashReportQueue>().All().empty(); }, "the report to go again");
    const std::vector<CrashGroup> groups = GroupCrashReports(Kept(KeptKind::CrashReport));
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].Reports, 1);
    EXPECT_EQ(groups[0].Newest.Stack, report.Stack);
}

} // namespace
} // namespace brackwold
