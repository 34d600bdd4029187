#include "backend/protocol/attribution_events.h"
#include "backend/protocol/backend_functions.h"
#include "backend/protocol/telemetry_messages.h"
#include "backend/telemetry/crash_signature.h"
#include "backend/telemetry/telemetry_reports.h"
#include "backend/telemetry/telemetry_service.h"
#include "tests/backend/support/service_on_store.h"

#include <random>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brackwold {
namespace {

struct TelemetryFunctionsTest : ServiceOnStore {
    std::string SignIn(char secret = 'a') { return server->SignIn({"device", std::string(64, secret)}).Token; }

    /// The call's status, or None when it was answered.
    CallableStatusCode Call(const std::string& token, const char* function, const std::string& content,
                            std::string* answer = nullptr) {
        try {
            const std::string text =
                server->Call(function, Serialize(BackendRequest{1, "production", "editor", content}), token);
            if (answer)
                *answer = text;
            return CallableStatusCode::None;
        } catch (const FunctionsError& error) {
            RetryAfter = error.RetryAfterSeconds;
            return error.Code;
        }
    }

    /// The wait that the last refusal asked for, in seconds.
    int RetryAfter = 0;

    static AnalyticsEventDto Event(std::string id, std::string name = "wave_start", std::string parameters = "{}") {
        return {.Id = std::move(id),
                .Platform = "analytics",
                .Name = std::move(name),
                .Time = "2026-12-10T11:00:00+00:00",
                .Parameters = std::move(parameters)};
    }

    CallableStatusCode Log(const std::string& token, std::vector<AnalyticsEventDto> events, int* dropped = nullptr) {
        std::string answer;
        const CallableStatusCode code = Call(token, BackendFunctions::LogAnalyticsEventsFunc,
                                             Serialize(LogAnalyticsEventsRequest{events}), &answer);
        if (dropped && code == CallableStatusCode::None)
            *dropped = ParseRecord<BackendResponseDTO<LogAnalyticsEventsResponse>>(answer).Data.Dropped;
        return code;
    }

    static CrashReportDto Report(std::string id, std::string stack) {
        return {.Id = std::move(id),
                .Kind = "fatal",
                .Reason = "SIGSEGV",
                .Message = "Segmentation fault",
                .Stack = std::move(stack),
                .Breadcrumbs = {"a line before"},
                .Build = "1.0.0 release",
                .Time = "2026-12-10T11:00:00+00:00"};
    }

    /// Parameters of 4 KB that no database packs much smaller.
    static std::string LargeParameters() {
        std::minstd_rand letters(7);
        std::string parameters = R"({"p":")";
        while (parameters.size() < TelemetryService::MaxParameterBytes - 8)
            parameters += static_cast<char>('a' + letters() % 26);
        return parameters + R"("})";
    }

    std::vector<KeptRecord> Kept(KeptKind kind) {
        std::vector<KeptRecord> kept;
        store->Read([&](IStoreTransaction& t) { kept = t.Kept(kind, "production", 0, December10 + Day, ""); });
        return kept;
    }
};

TEST_P(TelemetryFunctionsTest, AnEventSentAgainIsKeptOnceAndUnderItsSenderAlone) {
    const std::string first = SignIn('a');
    const std::string second = SignIn('b');
    ASSERT_EQ(Log(first, {Event("e1"), Event("e2")}), CallableStatusCode::None);
    // The answer was lost, or the device crashed before it marked them sent.
    ASSERT_EQ(Log(first, {Event("e1"), Event("e2"), Event("e3")}), CallableStatusCode::None);
    // Another player's device that happens on the same id keeps its own, and changes nothing of the first's.
    ASSERT_EQ(Log(second, {Event("e1", "wave_complete")}), CallableStatusCode::None);
    const std::vector<KeptRecord> kept = Kept(KeptKind::AnalyticsEvent);
    ASSERT_EQ(kept.size(), 4u);
    std::map<std::string, int> byName;
    for (const KeptRecord& record : kept)
        ++byName[record.Name];
    EXPECT_EQ(byName["wave_start"], 3);
    EXPECT_EQ(byName["wave_complete"], 1);
    EXPECT_EQ(kept[0].AtMs, December10 - 3600 * 1000);
    EXPECT_EQ(server->TelemetryTaken().Taken[0], 4) << "counted as kept, once";
}

TEST_P(TelemetryFunctionsTest, ABatchIsBoundedInSizeAndRateAndItsMalformedEventsAreLeftOut) {
    config.Telemetry.MaxEventsPerBatch = 3;
    config.Telemetry.EventBatchesPerMinute = 2;
    server = std::make_unique<BackendServer>(clock, entropy, *store, config, &bundles);
    const std::string token = SignIn();
    EXPECT_EQ(Log(token, {Event("a"), Event("b"), Event("c"), Event("d")}), CallableStatusCode::ResourceExhausted);
    EXPECT_TRUE(Kept(KeptKind::AnalyticsEvent).empty()) << "nothing of a batch too large";
    EXPECT_EQ(RetryAfter, 0) << "which no wait lets in";

    AnalyticsEventDto badTime = Event("t");
    badTime.Time = "yesterday";
    int dropped = 0;
    ASSERT_EQ(Log(token, {Event("ok"), Event("bad id!"), badTime}, &dropped), CallableStatusCode::None);
    EXPECT_EQ(dropped, 2);
    ASSERT_EQ(Log(token, {Event("p", "wave_start", "[1]")}, &dropped), CallableStatusCode::None);
    EXPECT_EQ(dropped, 1) << "parameters are an object";
    EXPECT_EQ(Kept(KeptKind::AnalyticsEvent).size(), 1u);

    clock.Advance(TimeSpan::FromSeconds(20));
    EXPECT_EQ(Log(token, {Event("late")}), CallableStatusCode::ResourceExhausted) << "a third batch in the minute";
    EXPECT_EQ(RetryAfter, 40) << "once the first batch is a minute old";
    EXPECT_EQ(Log(SignIn('z'), {Event("other")}), CallableStatusCode::None) << "each account has its own rate";
    clock.Advance(TimeSpan::FromSeconds(40));
    EXPECT_EQ(Log(token, {Event("late")}), CallableStatusCode::None);
    EXPECT_EQ(Call("", BackendFunctions::LogAnalyticsEventsFunc, "{}"), CallableStatusCode::Unauthenticated);
}

// Accounts are free, so each one's share bounds nothing: a node takes so many records a second from all of them
// together, and refuses a batch beyond that whole, which the device sends again later.
TEST_P(TelemetryFunctionsTest, ANodeTakesSoMuchASecondWhateverTheNumberOfAccounts) {
    config.Telemetry.NodeEventsPerSecond = 5;
    config.Telemetry.NodeCrashReportsPerSecond = 1;
    server = std::make_unique<BackendServer>(clock, entropy, *store, config, &bundles);
    EXPECT_EQ(Log(SignIn('a'), {Event("a1"), Event("a2"), Event("a3")}), CallableStatusCode::None);
    const std::string late = SignIn('b');
    EXPECT_EQ(Log(late, {Event("b1"), Event("b2"), Event("b3")}), CallableStatusCode::ResourceExhausted)
        << "a new account, past the node's second";
    EXPECT_EQ(RetryAfter, 1) << "the node's next second";
    EXPECT_EQ(Log(SignIn('c'), {Event("c1"), Event("c2")}), CallableStatusCode::None) << "what is left of it";
    const std::string content = Serialize(Report("r1", "f\n"));
    EXPECT_EQ(Call(SignIn('d'), BackendFunctions::SubmitCrashReportFunc, content), CallableStatusCode::None);
    EXPECT_EQ(Call(SignIn('e'), BackendFunctions::SubmitCrashReportFunc, content),
              CallableStatusCode::ResourceExhausted);
    clock.Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(Log(late, {Event("b1"), Event("b2"), Event("b3")}), CallableStatusCode::None) << "sent again";
    EXPECT_EQ(Kept(KeptKind::AnalyticsEvent).size(), 8u);

    const TelemetryCounts counts = server->TelemetryTaken();
    EXPECT_EQ(counts.Taken, (std::array<std::int64_t, 2>{8, 1}));
    EXPECT_EQ(counts.Dropped[0][static_cast<int>(TelemetryDrop::Node)], 3);
    EXPECT_EQ(counts.Dropped[1][static_cast<int>(TelemetryDrop::Node)], 1);
}

// The node's second is shared by every account, and an account's own share of a minute is many batches: a few accounts
// that send at their share must not keep every other player's batches out. Those that send often take only part of
// each second, and a device that sends now and then finds the rest.
TEST_P(TelemetryFunctionsTest, AFewAccountsAtTheirShareLeaveTheNodesSecondToOtherPlayers) {
    config.Telemetry.NodeEventsPerSecond = 4;
    config.Telemetry.NodeCrashReportsPerSecond = 2;
    server = std::make_unique<BackendServer>(clock, entropy, *store, config, &bundles);
    const std::string flooder = SignIn('f');
    int taken = 0;
    for (int i = 0; i < 4; ++i)
        taken += Log(flooder, {Event(fmt::format("f{}", i))}) == CallableStatusCode::None;
    EXPECT_LT(taken, 4) << "one account filled the node's second alone";
    EXPECT_EQ(Log(SignIn('p'), {Event("p1"), Event("p2")}), CallableStatusCode::None)
        << "another player, in that second";

    // Thirty accounts, each sending a tenth of the node's second every 100 ms (as 200 events of the 2,000), that
    // together could fill every second; thirty players whose games send a batch every 30 s, one a second in turn.
    config.Telemetry.NodeEventsPerSecond = 20;
    server = std::make_unique<BackendServer>(clock, entropy, *store, config, &bundles);
    const auto accounts = [&](int first) {
        std::vector<std::string> tokens;
        for (int i = first; i < first + 30; ++i)
            tokens.push_back(server->SignIn({"device", fmt::format("{:064}", i)}).Token);
        return tokens;
    };
    const std::vector<std::string> floods = accounts(0);
    const std::vector<std::string> players = accounts(100);
    int sent = 0;
    int tries = 0;
    for (int tick = 1; tick <= 1200; ++tick) {
        clock.Advance(TimeSpan::FromMilliseconds(100));
        for (const std::string& token : floods)
            Log(token, {Event(fmt::format("{}a", tick)), Event(fmt::format("{}b", tick))});
        if (tick % 10 != 5)
            continue;
        ++tries;
        sent += Log(players[tick / 10 % 30], {Event(fmt::format("q{}", tick))}) == CallableStatusCode::None;
    }
    // Before, the players got none in. What is left to the floods are their few sendings of a minute that count as
    // seldom, which fill some seconds at the start of each minute.
    EXPECT_GE(sent * 4, tries * 3) << sent << " of the players' " << tries << " batches, among the floods";

    clock.Advance(TimeSpan::FromSeconds(1));
    const std::string content = Serialize(Report("r1", "f\n"));
    EXPECT_EQ(Call(flooder, BackendFunctions::SubmitCrashReportFunc, content), CallableStatusCode::None);
    EXPECT_EQ(Call(flooder, BackendFunctions::SubmitCrashReportFunc, Serialize(Report("r2", "g\n"))),
              CallableStatusCode::ResourceExhausted);
    EXPECT_EQ(Call(SignIn('c'), BackendFunctions::SubmitCrashReportFunc, content), CallableStatusCode::None)
        << "another player's report, in that second";
}

// Past its size a table drops its oldest records for the new ones, and counts them: the operators read what happens
// now, and the devices are answered as ever. Between two measures the node counts what it added itself, so a flood
// does not carry the table past its bound before the next one.
TEST_P(TelemetryFunctionsTest, AFullTableDropsItsOldestForTheNewAndCountsThem) {
    config.Telemetry.MaxAnalyticsMegabytes = 1;
    config.Telemetry.EventBatchesPerMinute = 100;
    server = std::make_unique<BackendServer>(clock, entropy, *store, config, &bundles);
    const std::string token = SignIn();
    const std::string parameters = LargeParameters();
    constexpr int InABatch = 14;
    int sent = 0;
    const auto logBatch = [&] {
        std::vector<AnalyticsEventDto> events;
        events.reserve(InABatch);
        for (int i = 0; i < InABatch; ++i)
            events.push_back(Event(fmt::format("e{}", sent++), "wave_start", parameters));
        int dropped = -1;
        EXPECT_EQ(Log(token, events, &dropped), CallableStatusCode::None);
        EXPECT_EQ(dropped, 0) << "none of them malformed";
        clock.Advance(TimeSpan::FromMilliseconds(1));
    };
    const auto keptIds = [&] {
        std::set<int> ids;
        for (const KeptRecord& record : Kept(KeptKind::AnalyticsEvent))
            ids.insert(std::stoi(record.Id.substr(1)));
        return ids;
    };
    // Some 1.4 MB sent within one measure's time, measured as the first came, when the table was empty.
    for (int batch = 0; batch < 24; ++batch)
        logBatch();
    std::set<int> ids = keptIds();
    EXPECT_LT(ids.size(), static_cast<std::size_t>(sent)) << "full by what the node added since it measured";
    EXPECT_GT(ids.size(), static_cast<std::size_t>(sent) / 2);
    EXPECT_EQ(*ids.begin() + std::ssize(ids), sent) << "the oldest made room, and the new are kept";
    clock.Advance(TimeSpan::FromMilliseconds(TelemetryService::SizeCheckPeriodMs));
    logBatch();
    logBatch();
    ids = keptIds();
    EXPECT_EQ(*ids.begin() + std::ssize(ids), sent) << "measured again, the oldest still make room";
    EXPECT_EQ(Call(token, BackendFunctions::SubmitCrashReportFunc, Serialize(Report("r1", "f\n"))),
              CallableStatusCode::None);
    EXPECT_EQ(Kept(KeptKind::CrashReport).size(), 1u) << "the other table has its own size";

    const TelemetryCounts counts = server->TelemetryTaken();
    EXPECT_EQ(counts.Taken, (std::array<std::int64_t, 2>{sent, 1}));
    EXPECT_EQ(counts.Dropped[0][static_cast<int>(TelemetryDrop::Full)], sent - std::ssize(ids));
    EXPECT_EQ(counts.Dropped[1][static_cast<int>(TelemetryDrop::Full)], 0);
}

// A table that holds more than a bound lowered since it filled (or than one of a node that measured late) is brought
// back within it by the node's steps, a bounded piece each, its richest accounts' oldest first; a flood then keeps it
// there. Before, it stayed as large as it was, dropping only as many as came.
TEST_P(TelemetryFunctionsTest, ATableOverALoweredBoundIsBroughtWithinItAndAFloodKeepsItThere) {
    config.Telemetry.MaxAnalyticsMegabytes = 0;
    config.Telemetry.EventBatchesPerMinute = 1000;
    server = std::make_unique<BackendServer>(clock, entropy, *store, config, &bundles);
    const std::string player = SignIn('p');
    ASSERT_EQ(Log(player, {Event("p0"), Event("p1")}), CallableStatusCode::None);
    const std::string flooder = SignIn('f');
    const std::string parameters = LargeParameters();
    int sent = 0;
    const auto flood = [&](int batches) {
        for (int batch = 0; batch < batches; ++batch) {
            std::vector<AnalyticsEventDto> events;
            events.reserve(14);
            for (int i = 0; i < 14; ++i)
                events.push_back(Event(fmt::format("f{}", sent++), "wave_start", parameters));
            ASSERT_EQ(Log(flooder, events), CallableStatusCode::None);
            clock.Advance(TimeSpan::FromMilliseconds(20));
        }
    };
    const auto tableBytes = [&] {
        std::int64_t bytes = 0;
        store->Read([&](IStoreTransaction& t) { bytes = t.KeptBytes(KeptKind::AnalyticsEvent); });
        return bytes;
    };
    // Some 3 MB with no bound, then a node on a bound of 1 MB.
    flood(50);
    constexpr std::int64_t Bound = 1 << 20;
    ASSERT_GT(tableBytes(), 2 * Bound);
    config.Telemetry.MaxAnalyticsMegabytes = 1;
    server = std::make_unique<BackendServer>(clock, entropy, *store, config, &bundles);
    int steps = 0;
    for (; steps < 20 && tableBytes() > Bound; ++steps) {
        clock.Advance(TimeSpan::FromMilliseconds(TelemetryService::TrimPeriodMs));
        const std::size_t before = Kept(KeptKind::AnalyticsEvent).size();
        server->RunDueJobs();
        EXPECT_LE(before - Kept(KeptKind::AnalyticsEvent).size(),
                  static_cast<std::size_t>(TelemetryService::TrimRecordsPerStep));
    }
    EXPECT_LE(tableBytes(), Bound) << "after " << steps << " steps";
    std::set<int> flooded;
    std::set<std::string> others;
    for (const KeptRecord& record : Kept(KeptKind::AnalyticsEvent))
        record.Id[0] == 'f' ? (void)flooded.insert(std::stoi(record.Id.substr(1))) : (void)others.insert(record.Id);
    EXPECT_EQ(others.size(), 2u) << "the player's history stays";
    ASSERT_FALSE(flooded.empty());
    // A third of what the bound holds at least: the trim counts what a record takes by its texts and a row's
    // overhead, which on SQLite is a little less than its pages give back.
    EXPECT_GT(std::ssize(flooded), Bound / 3 / (TelemetryService::MaxParameterBytes + KeptRowOverheadBytes))
        << "as much as the bound holds, not all of it";
    EXPECT_EQ(*flooded.begin() + std::ssize(flooded), sent) << "the oldest went";
    EXPECT_EQ(server->TelemetryTaken().Dropped[0][static_cast<int>(TelemetryDrop::Full)], sent - std::ssize(flooded));

    // A flood of as much again, across measures and the node's steps: the table stays within its bound, but for what
    // one measure's time lets in before the next trim.
    std::int64_t most = 0;
    for (int round = 0; round < 10; ++round) {
        flood(5);
        clock.Advance(TimeSpan::FromSeconds(2));
        server->RunDueJobs();
        most = std::max(most, tableBytes());
    }
    EXPECT_LE(most, Bound + Bound / 10);
    clock.Advance(TimeSpan::FromMilliseconds(TelemetryService::SizeCheckPeriodMs));
    server->RunDueJobs();
    EXPECT_LE(tableBytes(), Bound);
}

// What makes room in a full table is taken from the accounts that hold the most of it, the oldest of theirs first:
// a few accounts' flood turns over their own rows, and a player's history stays whatever came after it.
TEST_P(TelemetryFunctionsTest, AFullTableMakesRoomFromTheAccountsThatHoldTheMostOfIt) {
    config.Telemetry.MaxAnalyticsMegabytes = 1;
    config.Telemetry.EventBatchesPerMinute = 100;
    server = std::make_unique<BackendServer>(clock, entropy, *store, config, &bundles);
    const std::string player = SignIn('p');
    std::vector<AnalyticsEventDto> history;
    history.reserve(46);
    for (int i = 0; i < 46; ++i)
        history.push_back(Event(fmt::format("p{}", i), "wave_start", R"({"chapter_number":1})"));
    ASSERT_EQ(Log(player, history), CallableStatusCode::None);
    std::minstd_rand letters(7);
    std::string parameters = R"({"p":")";
    while (parameters.size() < TelemetryService::MaxParameterBytes - 8)
        parameters += static_cast<char>('a' + letters() % 26);
    parameters += R"("})";
    // Batches of 14 events of 4 KB from three accounts, the first holding the most.
    const std::map<char, std::string> flood = {{'a', SignIn('a')}, {'b', SignIn('b')}, {'c', SignIn('c')}};
    std::map<char, int> sent;
    const auto logBatch = [&](char account) {
        clock.Advance(TimeSpan::FromMilliseconds(1));
        std::vector<AnalyticsEventDto> events;
        events.reserve(14);
        for (int i = 0; i < 14; ++i)
            events.push_back(Event(fmt::format("{}{}", account, sent[account]++), "wave_start", parameters));
        EXPECT_EQ(Log(flood.at(account), events), CallableStatusCode::None);
    };
    for (int batch = 0; batch < 12; ++batch)
        logBatch('a');
    for (int batch = 0; batch < 8; ++batch)
        logBatch('b');
    for (int batch = 0; batch < 4; ++batch)
        logBatch('c');
    clock.Advance(TimeSpan::FromMilliseconds(TelemetryService::SizeCheckPeriodMs));
    // Full now (by the node's count of what it added, and by the measure): the room comes out of a's oldest, then b's
    // and c's own once a holds no more than they do.
    logBatch('c');
    logBatch('c');
    std::map<char, std::set<int>> kept;
    const auto readKept = [&] {
        kept.clear();
        for (const KeptRecord& record : Kept(KeptKind::AnalyticsEvent))
            kept[record.Id[0]].insert(std::stoi(record.Id.substr(1)));
    };
    readKept();
    EXPECT_EQ(kept['p'].size(), 46u) << "the player's history stays";
    const auto lost = [&](char account) { return sent[account] - std::ssize(kept[account]); };
    EXPECT_GT(lost('a'), 0) << "the richest makes room";
    EXPECT_GE(lost('a'), lost('b'));
    EXPECT_GE(lost('a'), lost('c'));
    for (const char account : {'a', 'b', 'c'})
        if (!kept[account].empty())
            EXPECT_EQ(*kept[account].begin() + std::ssize(kept[account]), sent[account])
                << "the oldest of " << account << " first";
    for (int batch = 0; batch < 20; ++batch)
        logBatch('b');
    readKept();
    EXPECT_EQ(kept['p'].size(), 46u) << "however long the flood";
    EXPECT_EQ(server->TelemetryTaken().Dropped[0][static_cast<int>(TelemetryDrop::Full)],
              lost('a') + lost('b') + lost('c'));
}

TEST_P(TelemetryFunctionsTest, ACrashReportIsKeptOnceUnderASignatureOfItsTopFrames) {
    const std::string token = SignIn();
    const std::string frames = "brackwold::Victim() at src/game/a.cpp:10\nbrackwold::Caller()\nbrackwold::Loop()\n";
    const std::string content = Serialize(Report("r1", frames));
    ASSERT_EQ(Call(token, BackendFunctions::SubmitCrashReportFunc, content), CallableStatusCode::None);
    ASSERT_EQ(Call(token, BackendFunctions::SubmitCrashReportFunc, content), CallableStatusCode::None);
    // The same fault in a build that moved its code, reached from further out.
    const std::string moved =
        "brackwold::Victim() at src/game/a.cpp:14\nbrackwold::Caller()\nbrackwold::Loop()\nmain\n";
    ASSERT_EQ(Call(token, BackendFunctions::SubmitCrashReportFunc, Serialize(Report("r2", moved))),
              CallableStatusCode::None);
    ASSERT_EQ(Call(token, BackendFunctions::SubmitCrashReportFunc,
                   Serialize(Report("r3", "brackwold::Other()\nbrackwold::Caller()\n"))),
              CallableStatusCode::None);
    const std::vector<KeptRecord> kept = Kept(KeptKind::CrashReport);
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(server->TelemetryTaken().Taken[1], 3) << "counted as kept, once";
    const std::vector<CrashGroup> groups = GroupCrashReports(kept);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].Reports, 2);
    EXPECT_EQ(groups[0].Newest.Stack, moved);
    EXPECT_EQ(groups[0].Builds, std::vector<std::string>{"1.0.0 release"});

    CrashReportDto huge = Report("r4", std::string(TelemetryService::MaxStackBytes + 1, 'x'));
    CrashReportDto badKind = Report("r5", frames);
    badKind.Kind = "mild";
    CrashReportDto longCrumb = Report("r6", frames);
    longCrumb.Breadcrumbs.assign(1, std::string(TelemetryService::MaxBreadcrumbBytes + 1, 'b'));
    for (const CrashReportDto& refused : {huge, badKind, longCrumb})
        EXPECT_EQ(Call(token, BackendFunctions::SubmitCrashReportFunc, Serialize(refused)),
                  CallableStatusCode::InvalidArgument);
}

TEST_P(TelemetryFunctionsTest, WhatIsPastItsRetentionGoesOnceADay) {
    config.Telemetry.AnalyticsRetentionDays = 10;
    config.Telemetry.CrashReportRetentionDays = 20;
    server = std::make_unique<BackendServer>(clock, entropy, *store, config, &bundles);
    const std::string token = SignIn();
    ASSERT_EQ(Log(token, {Event("old")}), CallableStatusCode::None);
    ASSERT_EQ(Call(token, BackendFunctions::SubmitCrashReportFunc, Serialize(Report("r", "f\n"))),
              CallableStatusCode::None);
    clock.Advance(TimeSpan::FromDays(11));
    ASSERT_EQ(Log(token, {Event("new")}), CallableStatusCode::None);
    server->Poll();
    ASSERT_EQ(Kept(KeptKind::AnalyticsEvent).size(), 1u);
    EXPECT_EQ(Kept(KeptKind::AnalyticsEvent)[0].Id, "new");
    EXPECT_EQ(Kept(KeptKind::CrashReport).size(), 1u);
    clock.Advance(TimeSpan::FromDays(10));
    server->Poll();
    EXPECT_TRUE(Kept(KeptKind::CrashReport).empty());
}

INSTANTIATE_TEST_SUITE_P(Stores, TelemetryFunctionsTest, testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         StoreName);

KeptRecord Kept(std::string user, std::string name, std::string parameters, std::int64_t atMs,
                std::string_view platform = "analytics") {
    return {.Environment = "production",
            .UserId = std::move(user),
            .Id = "x",
            .Name = std::move(name),
            .AtMs = atMs,
            .Json = fmt::format(R"({{"platform":"{}","params":{}}})", platform, parameters)};
}

TEST(EventsSummaryTest, CountsEventsSessionsAndTheFunnelByPlayer) {
    constexpr std::int64_t Day1 = 1796904000000; // 2026-12-10 12:00 UTC
    constexpr std::int64_t Day2 = Day1 + 86400000;
    const auto wave = [](int chapter, int wave, bool last) {
        return fmt::format(R"({{"game_mode":"Normal","chapter_number":{},"wave_number":{},"is_last_wave":"{}"}})",
                           chapter, wave, last ? "True" : "False");
    };
    const std::vector<KeptRecord> events = {
        Kept("a", "custom_session_start", "{}", Day1),
        Kept("a", "wave_start", wave(0, 1, false), Day1),
        Kept("a", "wave_start", wave(0, 2, true), Day1),
        Kept("a", "wave_complete", wave(0, 2, true), Day1),
        Kept("a", "wave_start", wave(1, 1, false), Day1),
        Kept("b", "custom_session_start", "{}", Day1),
        Kept("b", "wave_start", wave(0, 1, false), Day1),
        // Seen twice by one player, the step counts the player once.
        Kept("b", "wave_start", wave(0, 1, false), Day1),
        Kept("a", "custom_session_start", "{}", Day2),
        Kept("a", "custom_session_start", "{}", Day2),
        // Another mode's first wave is no chapter's start.
        Kept("a", "wave_start", R"({"game_mode":"Hard","chapter_number":1,"wave_number":1})", Day2),
    };
    const EventsSummary summary = SummarizeEvents(events, "");
    ASSERT_EQ(summary.Days.size(), 2u);
    EXPECT_EQ(summary.Days[0].Day, "2026-12-10");
    EXPECT_EQ(summary.Days[0].Sessions, 2);
    EXPECT_EQ(summary.Days[0].Players, 2);
    EXPECT_EQ(summary.Days[1].Sessions, 2);
    EXPECT_EQ(summary.Days[1].Players, 1);
    std::vector<std::pair<std::string, std::int64_t>> funnel;
    funnel.reserve(summary.Funnel.size());
    for (const EventsSummary::Step& step : summary.Funnel)
        funnel.emplace_back(step.Name, step.Players);
    const std::vector<std::pair<std::string, std::int64_t>> expected = {
        {"tutorial: wave 1", 2}, {"tutorial: wave 2", 1}, {"tutorial: finished", 1}, {"chapter 1: started", 1}};
    EXPECT_EQ(funnel, expected);

    const EventsSummary named = SummarizeEvents(events, "custom_session_start");
    ASSERT_EQ(named.Names.size(), 2u);
    EXPECT_EQ(named.Names[0].Events, 2);
    EXPECT_EQ(named.Names[0].Players, 2);
    EXPECT_EQ(named.Names[1].Day, "2026-12-11");
    EXPECT_EQ(named.Days.size(), 2u) << "the name picks the first table's rows alone";
}

// Attribution events are sent by tokens, and read by the names of the events they go beside, or of their milestones,
// apart from the analytics events of the same name. One of a later build's tokens keeps its token.
TEST(EventsSummaryTest, NamesTheAttributionEventsByWhatTheyStandFor) {
    constexpr std::int64_t Day = 1796904000000;
    const std::string wave = R"({"game_mode":"Normal","chapter_number":1,"wave_number":1})";
    const std::vector<KeptRecord> events = {
        Kept("a", "wave_start", wave, Day),
        Kept("a", std::string(AttributionEvents::WaveStart), R"({"level":"1"})", Day, "attribution"),
        Kept("a", std::string(AttributionEvents::FunnelFirstChapterFinished), "{}", Day, "attribution"),
        Kept("a", "zz9zz9", "{}", Day, "attribution"),
    };
    const auto rows = [&](std::string_view name) {
        std::vector<std::string> names;
        for (const EventsSummary::ByName& row : SummarizeEvents(events, name).Names)
            names.push_back(row.Name);
        return names;
    };
    EXPECT_THAT(rows(""), testing::ElementsAre("funnel_first_chapter_finished (attribution)", "wave_start",
                                               "wave_start (attribution)", "zz9zz9 (attribution)"));
    EXPECT_THAT(rows("wave_start"), testing::ElementsAre("wave_start", "wave_start (attribution)"));
    EXPECT_THAT(rows(AttributionEvents::FunnelFirstChapterFinished),
                testing::ElementsAre("funnel_first_chapter_finished (attribution)"));
}

} // namespace
} // namespace brackwold
