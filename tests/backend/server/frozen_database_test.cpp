#include "backend/server/http_client.h"
#include "backend/server/wire.h"
#include "base/records/serialization.h"
#include "base/text/url.h"
#include "tests/backend/server/node_process.h"
#include "tests/backend/support/test_stores.h"

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace brackwold {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int Players = 60;
/// The node's DatabaseAnswerSeconds.
constexpr auto AnswerWithin = 2s;
/// What the turns of a node's threads and the test's own add to a wait, on a machine that other tests load.
constexpr auto Slack = 1500ms;
/// How long the database stays frozen: each player's calls meet its silence several times over.
constexpr auto Frozen = 8s;
/// How long a node's outage lasts on once its database answers again.
constexpr auto OutageHeld = 5s;
/// Longer than any wait that the node may make a client bear: a call that takes it has not been answered.
constexpr auto ClientPatience = 12s;

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

/// A moment that one thread notes and others read; the first noting holds.
class Moment {
public:
    void Note(Clock::time_point at) {
        Clock::rep unset = 0;
        _at.compare_exchange_strong(unset, at.time_since_epoch().count());
    }
    bool Noted() const { return _at.load() != 0; }
    /// Whether the time is before the moment, or the moment is still to come.
    bool After(Clock::time_point time) const { return !Noted() || time < At(); }
    Clock::time_point At() const { return Clock::time_point(Clock::duration(_at.load())); }

private:
    std::atomic<Clock::rep> _at = 0;
};

/// The longest of the waits noted.
class Slowest {
public:
    void Note(Clock::duration wait) {
        Clock::rep seen = _longest.load();
        while (wait.count() > seen && !_longest.compare_exchange_weak(seen, wait.count())) {
        }
    }
    double Seconds() const { return std::chrono::duration<double>(Clock::duration(_longest.load())).count(); }

private:
    std::atomic<Clock::rep> _longest = 0;
};

/// Asks the node for the target again and again until told to stop, a tenth of a second apart, and hands each reply
/// on with when it was sent; a request that the node leaves unanswered is a failure.
std::thread Prober(const BackendUrl& url, std::string target, const std::atomic<bool>& stopping,
                   std::function<void(const HttpReply&, Clock::time_point)> heard) {
    return std::thread([&url, target = std::move(target), &stopping, heard = std::move(heard)] {
        HttpClientConnection client(url);
        while (!stopping) {
            const Clock::time_point sent = Clock::now();
            try {
                heard(client.Send("GET", target, "", "", ClientPatience), sent);
            } catch (const FunctionsError&) {
                ADD_FAILURE() << target << " went unanswered, sent " << Seconds(Clock::now() - sent) << " s before";
            }
            std::this_thread::sleep_for(100ms);
        }
    });
}

struct FrozenCase {
    const char* Name;
    /// Whether the node that the players call has read its tokens' key before the database froze, or meets the
    /// freeze with the first call that needs it.
    bool KeyRead;
};

class FrozenDatabaseTest : public testing::TestWithParam<FrozenCase> {};

// The database's processes stopped, as on a frozen machine: its kernel takes the node's bytes and nothing answers.
// Each of the players' calls is answered Unavailable within the node's bound, its health and metrics answer throughout,
// and /ready says not ready within seconds; once the database runs again, all is served again by itself, the metrics
// say the database is up from the first call that it answers, and the outage is one line each way.
TEST_P(FrozenDatabaseTest, EachCallIsAnsweredUnavailableWithinItsBoundAndAllComesBack) {
    if (!PostgresServer())
        GTEST_SKIP() << "no PostgreSQL; ctest starts a cluster with scripts/pg_cluster.sh";
    NodeOnItsOwnCluster own(R"({"CallsPerMinute": 1000000})",
                            fmt::format(R"("DatabaseAnswerSeconds": {},)", AnswerWithin.count()));
    const std::vector<SignInAnswer> devices = own.Node().SignInDevices(Players, 'f');
    // A node started after the sign-ins, which no call with a token has reached.
    const std::string freshLog = (own.Folder.Path() / "fresh.log").string();
    std::optional<NodeProcess> fresh;
    if (!GetParam().KeyRead)
        fresh.emplace(own.SettingsPath, freshLog);
    NodeProcess& node = fresh ? *fresh : own.Node();
    ASSERT_EQ(HttpClientConnection(node.Url).Send("GET", Wire::NodeReady, "", "").Status, 200);

    own.Cluster.Freeze();
    const Clock::time_point frozenAt = Clock::now();
    Moment thawed;
    std::atomic<bool> stopping = false;
    Slowest slowestFrozenCall;
    std::atomic<int> unavailable = 0;
    std::atomic<int> playersServed = 0;
    Moment firstServed;
    Moment allServed;
    std::vector<std::thread> threads;
    threads.reserve(Players + 3);
    for (int player = 0; player < Players; ++player)
        threads.emplace_back([&, player] {
            HttpClientConnection client(node.Url);
            const std::string target =
                fmt::format("{}?verb=Get&path={}", Wire::Database,
                            EscapeUrl(fmt::format("production/cloudSave/{}/Savegame", devices[player].UserId)));
            for (bool served = false; !served && !stopping;) {
                const Clock::time_point sent = Clock::now();
                HttpReply reply;
                try {
                    reply = client.Send("POST", target, devices[player].Token, "", ClientPatience);
                } catch (const FunctionsError&) {
                    ADD_FAILURE() << "a player's call went unanswered, sent " << Seconds(Clock::now() - sent)
                                  << " s before";
                    continue;
                }
                const Clock::time_point answered = Clock::now();
                // A call sent while the database was frozen waited for it however late its answer came.
                if (thawed.After(sent))
                    slowestFrozenCall.Note(answered - sent);
                if (reply.Status == 200 && thawed.Noted()) {
                    served = true;
                    firstServed.Note(answered);
                    if (++playersServed == Players)
                        allServed.Note(answered);
                    continue;
                }
                EXPECT_EQ(reply.Status, 503) << reply.Body;
                EXPECT_GT(reply.RetryAfterSeconds, 0);
                ++unavailable;
                // Sooner than the game would, for the node to meet many calls at once throughout.
                std::this_thread::sleep_for(50ms);
            }
        });
    // The probes sent once the node has met the silence, as each call waits for it at most once.
    const Clock::time_point settled = frozenAt + AnswerWithin + Slack;
    Slowest slowestProbe;
    Slowest slowestSettledProbe;
    const auto probed = [&](const HttpReply& reply, Clock::time_point sent) {
        EXPECT_EQ(reply.Status, 200) << reply.Body;
        if (!thawed.After(sent))
            return;
        slowestProbe.Note(Clock::now() - sent);
        if (sent >= settled)
            slowestSettledProbe.Note(Clock::now() - sent);
    };
    threads.push_back(Prober(node.Url, std::string(Wire::Health), stopping, probed));
    Moment databaseUp;
    threads.push_back(
        Prober(node.Url, std::string(Wire::NodeMetrics), stopping, [&](const HttpReply& reply, Clock::time_point sent) {
            probed(reply, sent);
            if (firstServed.Noted() && reply.Body.find("brackwold_database_up 1\n") != std::string::npos)
                databaseUp.Note(Clock::now());
        }));
    Moment notReady;
    Moment readyAgain;
    threads.push_back(
        Prober(node.Url, std::string(Wire::NodeReady), stopping, [&](const HttpReply& reply, Clock::time_point) {
            if (reply.Status == 503 && !thawed.Noted())
                notReady.Note(Clock::now());
            if (reply.Status == 200 && thawed.Noted())
                readyAgain.Note(Clock::now());
        }));

    std::this_thread::sleep_for(Frozen);
    // Noted first: an answer may come as soon as the first backend runs again.
    thawed.Note(Clock::now());
    own.Cluster.Thaw();
    const Clock::time_point deadline = Clock::now() + OutageHeld + 20s;
    while (!(allServed.Noted() && readyAgain.Noted() && databaseUp.Noted()) && Clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    stopping = true;
    for (std::thread& thread : threads)
        thread.join();

    // Reported, as the figures that the bounds below hold.
    fmt::print("{}: {} calls answered Unavailable, the slowest in {:.2f} s; probes' slowest {:.2f} s, {:.2f} s once "
               "settled; /ready 503 after {:.2f} s; after the thaw, the first call served in {:.2f} s and all players "
               "in {:.2f} s, database_up 1 {:.2f} s after the first, /ready 200 in {:.2f} s\n",
               GetParam().Name, unavailable.load(), slowestFrozenCall.Seconds(), slowestProbe.Seconds(),
               slowestSettledProbe.Seconds(), notReady.Noted() ? Seconds(notReady.At() - frozenAt) : -1.0,
               firstServed.Noted() ? Seconds(firstServed.At() - thawed.At()) : -1.0,
               allServed.Noted() ? Seconds(allServed.At() - thawed.At()) : -1.0,
               databaseUp.Noted() && firstServed.Noted() ? Seconds(databaseUp.At() - firstServed.At()) : -1.0,
               readyAgain.Noted() ? Seconds(readyAgain.At() - thawed.At()) : -1.0);
    const double bound = Seconds(AnswerWithin + Slack);
    EXPECT_GT(unavailable, Players);
    EXPECT_LE(slowestFrozenCall.Seconds(), bound);
    EXPECT_LE(slowestProbe.Seconds(), bound);
    EXPECT_LE(slowestSettledProbe.Seconds(), 1.0);
    ASSERT_TRUE(notReady.Noted());
    EXPECT_LE(Seconds(notReady.At() - frozenAt), bound);
    ASSERT_TRUE(allServed.Noted()) << playersServed << " of the players served again";
    EXPECT_LE(Seconds(allServed.At() - thawed.At()), bound);
    ASSERT_TRUE(databaseUp.Noted());
    EXPECT_LE(Seconds(databaseUp.At() - firstServed.At()), 1.0);
    ASSERT_TRUE(readyAgain.Noted());
    EXPECT_LE(Seconds(readyAgain.At() - thawed.At()), Seconds(OutageHeld) + bound);

    node.Kill(SIGTERM);
    std::ifstream file(fresh ? freshLog : own.LogPath);
    std::string log;
    int lost = 0;
    int back = 0;
    for (std::string line; std::getline(file, line);) {
        lost += line.find("lost its database") != std::string::npos ? 1 : 0;
        back += line.find("reaches its database again") != std::string::npos ? 1 : 0;
        EXPECT_EQ(line.find("error:"), std::string::npos) << line;
        log += line + "\n";
    }
    EXPECT_EQ(lost, 1) << log;
    EXPECT_EQ(back, 1) << log;
}

INSTANTIATE_TEST_SUITE_P(Nodes, FrozenDatabaseTest,
                         testing::Values(FrozenCase{"KeyRead", true}, FrozenCase{"KeyUnread", false}),
                         [](const testing::TestParamInfo<FrozenCase>& info) { return info.param.Name; });

} // namespace
} // namespace brackwold
