#include "backend/backend_server.h"
#include "backend/server/http_client.h"
#include "backend/store/sqlite_store.h"
#include "base/crypto/entropy.h"
#include "base/files/disk_file_system.h"
#include "base/files/temporary_folder.h"
#include "base/records/serialization.h"
#include "base/text/url.h"
#include "base/time/manual_clock.h"
#include "tests/backend/server/node_process.h"
#include "tests/backend/support/test_stores.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brackwold {
namespace {

using namespace std::chrono_literals;

/// The n-th save of a device: large, and different all through from every other, so that a torn one shows.
std::string SaveOf(int device, int n) {
    const std::string body(256 * 1024, static_cast<char>('a' + (device * 7 + n) % 26));
    return fmt::format(R"({{"Metadata":{{"SavegameId":"{}-{}","SavegameVersion":84,"DeviceId":"d{}",)"
                       R"("UpdatedUtc":"2026-01-01T00:00:00+00:00","TotalPlayTime":"01:00:00","ForceLoad":false}},)"
                       R"("SavegameJsonString":"{}"}})",
                       device, n, device, body);
}

constexpr int Devices = 6;
constexpr int Rounds = 3;
/// The game's embedded service keeps its rows in this file of the data folder.
constexpr const char* GameDatabase = "backend.sqlite";

/// A device's secret in a round: each round has accounts of its own, so that no rate limit comes into play.
std::string SecretOf(int round, int device) {
    return fmt::format("{:02}{:02}{}", round, device, std::string(36, 'k'));
}

std::string SavePathOf(const std::string& userId) {
    return fmt::format("production/cloudSave/{}/Savegame", userId);
}

/// What the devices of a round saw: for each, the last save answered with success and the last one sent.
struct Outcome {
    std::vector<int> Answered = std::vector<int>(Devices, -1);
    std::vector<int> Sent = std::vector<int>(Devices, -1);
};

/// After the restart each device has a save it sent, whole, no older than the last one answered with success.
void ExpectEveryAnsweredSave(const Outcome& outcome, const std::function<std::optional<std::string>(int)>& read) {
    for (int device = 0; device < Devices; ++device) {
        SCOPED_TRACE(fmt::format("device {}, save {} answered, {} sent", device, outcome.Answered[device],
                                 outcome.Sent[device]));
        ASSERT_GE(outcome.Answered[device], 0) << "no save was answered before the kill";
        const std::optional<std::string> stored = read(device);
        ASSERT_TRUE(stored) << "the device's answered save is gone";
        int found = -1;
        for (int n = outcome.Answered[device]; n <= outcome.Sent[device]; ++n)
            if (*stored == SaveOf(device, n))
                found = n;
        EXPECT_GE(found, 0) << "the stored save is neither the answered one nor a later one, whole (" << stored->size()
                            << " bytes, beginning " << stored->substr(0, 60) << ")";
    }
}

/// What is killed at a random moment while the devices save.
enum class Victim { Node, Database, Game };

std::string VictimName(const testing::TestParamInfo<Victim>& info) {
    switch (info.param) {
    case Victim::Node: return "Node";
    case Victim::Database: return "Database";
    case Victim::Game: return "Game";
    }
    return "";
}

class KillTest : public testing::TestWithParam<Victim> {
protected:
    std::chrono::milliseconds RandomMoment() { return std::chrono::milliseconds(_entropy() % 600); }

    /// The shared server: devices save through a node until the victim dies; then the saves are read through a new
    /// node, on the database started again when that was the victim.
    void KillUnderTheServer(Victim victim) {
        std::optional<PrivateCluster> cluster;
        std::optional<TestDatabase> database;
        std::string connection;
        if (victim == Victim::Database) {
            connection = cluster.emplace().Connection;
        } else {
            const std::optional<std::string> shared = PostgresServer();
            if (!shared)
                GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
            connection = database.emplace(*shared).Connection();
        }
        const TemporaryFolder folder;
        const std::string settingsPath = (folder.Path() / "server.json").string();
        WriteSettings(settingsPath, connection);
        std::optional<NodeProcess> node(std::in_place, settingsPath);

        for (int round = 0; round < Rounds; ++round) {
            SCOPED_TRACE(fmt::format("round {}", round));
            std::vector<std::string> tokens;
            std::vector<std::string> users;
            {
                HttpClientConnection client(node->Url);
                for (int device = 0; device < Devices; ++device) {
                    const HttpReply reply =
                        client.Send("POST", Wire::SignIn, "",
                                    Serialize(SignInRequest{"device", SecretOf(round, device)}, Wire::Format));
                    ASSERT_EQ(reply.Status, 200) << reply.Body;
                    const auto answer = ParseRecord<SignInAnswer>(reply.Body, Wire::Format);
                    tokens.push_back(answer.Token);
                    users.push_back(answer.UserId);
                }
            }

            // Each device saves again and again until the victim dies under it.
            Outcome outcome;
            std::atomic<bool> killed = false;
            std::atomic<int> devicesAnswered = 0;
            std::vector<std::thread> writers;
            writers.reserve(Devices);
            for (int device = 0; device < Devices; ++device) {
                writers.emplace_back([&, device] {
                    HttpClientConnection client(node->Url);
                    for (int n = 0; !killed; ++n) {
                        outcome.Sent[device] = n;
                        try {
                            const HttpReply reply = client.Send("POST",
                                                                fmt::format("{}?verb=Set&path={}", Wire::Database,
                                                                            EscapeUrl(SavePathOf(users[device]))),
                                                                tokens[device], SaveOf(device, n), 2s);
                            if (reply.Status == 200 && outcome.Answered[device] < 0)
                                ++devicesAnswered;
                            if (reply.Status == 200)
                                outcome.Answered[device] = n;
                        } catch (const FunctionsError&) {
                            return;
                        }
                    }
                });
            }
            // The random moment counts from each device's first answer, so that a slow machine has some to keep.
            const auto deadline = std::chrono::steady_clock::now() + 20s;
            while (devicesAnswered < Devices && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(5ms);
            const auto moment = RandomMoment();
            SCOPED_TRACE(fmt::format("killed {} ms after the first answers", moment.count()));
            std::this_thread::sleep_for(moment);
            if (victim == Victim::Node) {
                node->Kill(SIGKILL);
            } else {
                cluster->KillOutright();
            }
            killed = true;
            for (std::thread& writer : writers)
                writer.join();

            if (victim == Victim::Database) {
                // The old node is not under test; the new one finds the cluster on its new port.
                node->Kill(SIGKILL);
                WriteSettings(settingsPath, cluster->Start());
            }
            node.emplace(settingsPath);
            HttpClientConnection client(node->Url);
            ExpectEveryAnsweredSave(outcome, [&](int device) -> std::optional<std::string> {
                const HttpReply reply = client.Send(
                    "POST", fmt::format("{}?verb=Get&path={}", Wire::Database, EscapeUrl(SavePathOf(users[device]))),
                    tokens[device], "");
                EXPECT_EQ(reply.Status, 200) << reply.Body;
                if (reply.Status != 200)
                    return std::nullopt;
                return ParseRecord<DatabaseAnswer>(reply.Body, Wire::Format).Value;
            });
            if (HasFatalFailure())
                return;
        }
    }

    /// The game's embedded service, on backend.sqlite in a data folder, driven as the game's clients call it, in a
    /// child process that is killed while it saves; the folder is then opened again as the next launch would.
    void KillTheGame() {
        const TemporaryFolder dataFolder;
        // Rounds are quick here, and only the last answered save is at stake in each: more of them.
        for (int round = 0; round < 2 * Rounds; ++round) {
            SCOPED_TRACE(fmt::format("round {}", round));
            int answers[2];
            ASSERT_EQ(pipe(answers), 0);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                close(answers[0]);
                RunTheGame(dataFolder.Path(), round, answers[1]);
                _exit(0);
            }
            close(answers[1]);
            // The child tells each save before it is sent, with its number, and again once it was answered. The pipe
            // is read all along, so that the child never waits on it.
            Outcome outcome;
            std::atomic<bool> allAnswered = false;
            std::thread reader([&] {
                struct Report {
                    int Device, Save, Answered;
                };
                Report report{};
                while (read(answers[0], &report, sizeof report) == static_cast<ssize_t>(sizeof report)) {
                    (report.Answered ? outcome.Answered : outcome.Sent)[report.Device] = report.Save;
                    if (report.Answered && report.Device == Devices - 1)
                        allAnswered = true;
                }
            });
            const auto deadline = std::chrono::steady_clock::now() + 20s;
            while (!allAnswered && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(1ms);
            const auto moment = RandomMoment();
            SCOPED_TRACE(fmt::format("killed {} ms after the first answers", moment.count()));
            std::this_thread::sleep_for(moment);
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            reader.join();
            close(answers[0]);

            ManualClock clock;
            SeededEntropy entropy(round + 100);
            DiskFileSystem disk(dataFolder.Path());
            SqliteStore store(disk, GameDatabase, clock);
            BackendServer server(clock, entropy, store, GameConfig());
            ExpectEveryAnsweredSave(outcome, [&](int device) {
                const SignInAnswer account = server.SignIn({"device", SecretOf(round, device)});
                return server.Database({DatabaseVerb::Get, SavePathOf(account.UserId), std::nullopt}, account.Token)
                    .Value;
            });
            EXPECT_TRUE(disk.List("unreadable").empty()) << "the data folder's database did not open again";
            if (HasFatalFailure())
                return;
        }
    }

    static ServerConfig GameConfig() {
        ServerConfig config;
        config.Limits.CallsPerMinute = 1 << 30;
        return config;
    }

    /// The child: signs the devices in and saves for each in turn, with short pauses, until killed.
    [[noreturn]] static void RunTheGame(const std::filesystem::path& dataFolder, int round, int answers) {
        ManualClock clock;
        SeededEntropy entropy(round);
        DiskFileSystem disk(dataFolder);
        SqliteStore store(disk, GameDatabase, clock);
        BackendServer server(clock, entropy, store, GameConfig());
        std::vector<SignInAnswer> accounts;
        accounts.reserve(Devices);
        for (int device = 0; device < Devices; ++device)
            accounts.push_back(server.SignIn({"device", SecretOf(round, device)}));
        std::minstd_rand pauses(round + 1);
        const auto tell = [&](int device, int n, bool answered) {
            const int report[3] = {device, n, answered ? 1 : 0};
            if (write(answers, report, sizeof report) != sizeof report)
                _exit(1);
        };
        for (int n = 0;; ++n) {
            for (int device = 0; device < Devices; ++device) {
                tell(device, n, false);
                server.Database({DatabaseVerb::Set, SavePathOf(accounts[device].UserId), SaveOf(device, n)},
                                accounts[device].Token);
                tell(device, n, true);
                // The game saves on its triggers, not back to back: a kill lands between saves as often as in one.
                std::this_thread::sleep_for(std::chrono::microseconds(pauses() % 20000));
            }
        }
    }

private:
    std::random_device _entropy;
};

TEST_P(KillTest, EveryAnsweredSaveOutlivesTheKillAndNoneIsTorn) {
    if (GetParam() == Victim::Game)
        KillTheGame();
    else
        KillUnderTheServer(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Victims, KillTest, testing::Values(Victim::Node, Victim::Database, Victim::Game), VictimName);

} // namespace
} // namespace brackwold
