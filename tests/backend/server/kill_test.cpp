#include "backend/server/http_client.h"
#include "base/files/temporary_folder.h"
#include "base/records/serialization.h"
#include "base/text/url.h"
#include "tests/backend/support/test_stores.h"

#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brackwold {
namespace {

using namespace std::chrono_literals;

/// A node of the shared server in a process of its own, so that it can be killed outright.
class NodeProcess {
public:
    explicit NodeProcess(const std::string& settingsPath) {
        const std::filesystem::path server =
            std::filesystem::read_symlink("/proc/self/exe").parent_path() / "brackwold-server";
        int output[2];
        EXPECT_EQ(pipe(output), 0);
        _pid = fork();
        if (_pid == 0) {
            dup2(output[1], STDOUT_FILENO);
            close(output[0]);
            execl(server.c_str(), server.c_str(), "--settings", settingsPath.c_str(), nullptr);
            _exit(127);
        }
        close(output[1]);
        // The first line says where it listens.
        std::string line;
        char c = 0;
        while (read(output[0], &c, 1) == 1 && c != '\n')
            line += c;
        close(output[0]);
        constexpr std::string_view Prefix = "listening on ";
        EXPECT_TRUE(line.starts_with(Prefix)) << line;
        if (line.starts_with(Prefix))
            Url = BackendUrl::Parse(line.substr(Prefix.size()));
    }
    NodeProcess(const NodeProcess&) = delete;
    NodeProcess& operator=(const NodeProcess&) = delete;
    ~NodeProcess() { Kill(SIGTERM); }

    void Kill(int signal) {
        if (_pid <= 0)
            return;
        kill(_pid, signal);
        waitpid(_pid, nullptr, 0);
        _pid = 0;
    }

    BackendUrl Url;

private:
    pid_t _pid = 0;
};

/// The n-th save of a device: large, and different all through from every other, so that a torn one shows.
std::string SaveOf(int device, int n) {
    const std::string body(256 * 1024, static_cast<char>('a' + (device * 7 + n) % 26));
    return fmt::format(R"({{"Metadata":{{"SavegameId":"{}-{}","SavegameVersion":84,"DeviceId":"d{}",)"
                       R"("UpdatedUtc":"2026-01-01T00:00:00+00:00","TotalPlayTime":"01:00:00","ForceLoad":false}},)"
                       R"("SavegameJsonString":"{}"}})",
                       device, n, device, body);
}

TEST(KillTest, EveryAnsweredSaveOutlivesAKilledNodeAndNoneIsTorn) {
    const std::optional<std::string> cluster = PostgresServer();
    if (!cluster)
        GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
    const TestDatabase database(*cluster);
    const TemporaryFolder folder;
    const std::string settingsPath = (folder.Path() / "server.json").string();
    {
        std::ofstream settings(settingsPath);
        settings << fmt::format(R"({{"Port": 0, "Threads": 4, "Config": {{"Database": "{}"}}}})",
                                database.Connection());
    }

    constexpr int Devices = 6;
    std::optional<NodeProcess> node(std::in_place, settingsPath);
    std::vector<std::string> tokens;
    std::vector<std::string> users;
    {
        HttpClientConnection client(node->Url);
        for (int device = 0; device < Devices; ++device) {
            const HttpReply reply =
                client.Send("POST", Wire::SignIn, "",
                            Serialize(SignInRequest{"device", std::string(40, 'a' + device)}, Wire::Format));
            ASSERT_EQ(reply.Status, 200) << reply.Body;
            const auto answer = ParseRecord<SignInAnswer>(reply.Body, Wire::Format);
            tokens.push_back(answer.Token);
            users.push_back(answer.UserId);
        }
    }
    const auto pathOf = [&](int device) { return fmt::format("production/cloudSave/{}/Savegame", users[device]); };

    // Each device saves again and again until the node dies under it; the last save answered with success counts.
    std::vector<int> answered(Devices, -1);
    std::vector<std::thread> writers;
    for (int device = 0; device < Devices; ++device) {
        writers.emplace_back([&, device] {
            HttpClientConnection client(node->Url);
            for (int n = 0;; ++n) {
                try {
                    const HttpReply reply = client.Send(
                        "POST", fmt::format("{}?verb=Set&path={}", Wire::Database, EscapeUrl(pathOf(device))),
                        tokens[device], SaveOf(device, n), 2s);
                    if (reply.Status == 200)
                        answered[device] = n;
                } catch (const FunctionsError&) {
                    return;
                }
            }
        });
    }
    std::random_device entropy;
    const auto moment = std::chrono::milliseconds(300 + entropy() % 1200);
    std::this_thread::sleep_for(moment);
    node->Kill(SIGKILL);
    for (std::thread& writer : writers)
        writer.join();

    node.emplace(settingsPath);
    HttpClientConnection client(node->Url);
    for (int device = 0; device < Devices; ++device) {
        SCOPED_TRACE(fmt::format("device {}, killed after {} ms", device, moment.count()));
        ASSERT_GE(answered[device], 0) << "no save was answered before the kill";
        const HttpReply reply = client.Send(
            "POST", fmt::format("{}?verb=Get&path={}", Wire::Database, EscapeUrl(pathOf(device))), tokens[device], "");
        ASSERT_EQ(reply.Status, 200) << reply.Body;
        const std::optional<std::string> stored = ParseRecord<DatabaseAnswer>(reply.Body, Wire::Format).Value;
        ASSERT_TRUE(stored);
        // The answered save, or the one under way when the node died, which may have committed; whole either way.
        const bool whole =
            *stored == SaveOf(device, answered[device]) || *stored == SaveOf(device, answered[device] + 1);
        EXPECT_TRUE(whole) << "the stored save is neither the answered one nor the next, whole";
    }
}

} // namespace
} // namespace brackwold
