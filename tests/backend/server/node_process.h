#pragma once

#include "backend/server/http_client.h"
#include "backend/server/process_cpu.h"
#include "backend/server/wire.h"
#include "base/files/temporary_folder.h"
#include "base/records/serialization.h"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brackwold {

/// A node of the shared server in a process of its own, so that it can be killed outright.
class NodeProcess {
public:
    /// With a log file, the node's log goes there rather than to the test's.
    explicit NodeProcess(const std::string& settingsPath, const std::string& logPath = "") {
        const std::filesystem::path server =
            std::filesystem::read_symlink("/proc/self/exe").parent_path() / "brackwold-server";
        int output[2];
        EXPECT_EQ(pipe(output), 0);
        _pid = fork();
        if (_pid == 0) {
            dup2(output[1], STDOUT_FILENO);
            if (!logPath.empty()) {
                const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
                dup2(log, STDERR_FILENO);
            }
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

    /// What the node's process holds of the machine's memory, in kilobytes, or -1 once it has gone.
    std::int64_t ResidentKilobytes() const {
        std::ifstream status(fmt::format("/proc/{}/status", _pid));
        std::string line;
        while (std::getline(status, line))
            if (line.starts_with("VmRSS:"))
                return std::stoll(line.substr(6));
        return -1;
    }

    /// Signs in as many devices, each an account of its own, whose secrets are their numbers and the filler.
    std::vector<SignInAnswer> SignInDevices(int count, char filler) const {
        HttpClientConnection client(Url);
        std::vector<SignInAnswer> devices;
        devices.reserve(static_cast<std::size_t>(count));
        for (int device = 0; device < count; ++device) {
            const HttpReply reply =
                client.Send("POST", Wire::SignIn, "",
                            Serialize(SignInRequest{"device", fmt::format("{:03}{}", device, std::string(40, filler))},
                                      Wire::Format));
            ThrowIfRefused(reply);
            devices.push_back(ParseRecord<SignInAnswer>(reply.Body, Wire::Format));
        }
        return devices;
    }

    BackendUrl Url;

private:
    pid_t _pid = 0;
};

inline void WriteSettings(const std::string& path, const std::string& database) {
    std::ofstream settings(path);
    settings << fmt::format(R"({{"Port": 0, "Threads": 4, "Config": {{"Database": "{}"}}}})", database);
}

/// A PostgreSQL cluster of the test's own, in a folder that goes with it, so that killing it disturbs no other test. It
/// runs with the shared server's settings, whose way of writing the log is what a commit's durability rests on, unless
/// made plain, which starts in a second. Its log is the tests' small one, not a server's gigabytes.
class PrivateCluster {
public:
    enum class Kind { Server, Plain };

    explicit PrivateCluster(Kind kind = Kind::Server) : _kind(kind) {
        // The cluster's owner is another user when the tests run as root; it must reach the folder.
        std::filesystem::permissions(_folder.Path(), std::filesystem::perms::owner_all |
                                                         std::filesystem::perms::group_exec |
                                                         std::filesystem::perms::others_exec);
        // The postmaster outlives the script that starts it; as its subreaper this process can reap it once killed.
        prctl(PR_SET_CHILD_SUBREAPER, 1);
        Start();
    }
    ~PrivateCluster() {
        if (_frozen)
            Thaw();
        Script("stop", "");
    }
    PrivateCluster(const PrivateCluster&) = delete;
    PrivateCluster& operator=(const PrivateCluster&) = delete;

    /// Starts it on its folder, made at first use, and gives its connection string (a new port each time).
    std::string Start() {
        Connection = Script("start", _kind == Kind::Server ? "server" : "");
        while (!Connection.empty() && Connection.back() == '\n')
            Connection.pop_back();
        return Connection;
    }

    /// As an operator's immediate stop: every backend quits at once, and the cluster is down until started again.
    void StopAtOnce() { Script("stop", "immediate"); }

    /// SIGKILLs the postmaster that the cluster's postmaster.pid names and every backend of it, at once.
    void KillOutright() {
        std::ifstream lock(_folder.Path() / "cluster" / "data" / "postmaster.pid");
        pid_t postmaster = 0;
        ASSERT_TRUE(static_cast<bool>(lock >> postmaster)) << "the cluster has no postmaster.pid";
        // Stopped, it starts no backend while its children are gathered.
        ASSERT_EQ(kill(postmaster, SIGSTOP), 0);
        std::vector<pid_t> victims = ChildrenOf(postmaster);
        victims.push_back(postmaster);
        for (const pid_t pid : victims)
            kill(pid, SIGKILL);
        // Gone, not merely dead: while a zombie holds its pid, pg_ctl takes the cluster for running.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (const pid_t pid : victims) {
            while (kill(pid, 0) == 0 && std::chrono::steady_clock::now() < deadline) {
                waitpid(pid, nullptr, WNOHANG);
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            EXPECT_NE(kill(pid, 0), 0) << "process " << pid << " of the cluster outlived its SIGKILL";
        }
    }

    /// As a machine that froze: the postmaster and every backend stopped, their sockets held open by the kernel, which
    /// takes the clients' bytes while nothing answers them.
    void Freeze() {
        const pid_t postmaster = Postmaster();
        // Stopped first, it starts no backend while its children are gathered.
        ASSERT_EQ(kill(postmaster, SIGSTOP), 0);
        for (const pid_t pid : ChildrenOf(postmaster))
            kill(pid, SIGSTOP);
        _frozen = true;
    }

    void Thaw() {
        const pid_t postmaster = Postmaster();
        for (const pid_t pid : ChildrenOf(postmaster))
            kill(pid, SIGCONT);
        kill(postmaster, SIGCONT);
        _frozen = false;
    }

    std::string Connection;

private:
    pid_t Postmaster() const {
        std::ifstream lock(_folder.Path() / "cluster" / "data" / "postmaster.pid");
        pid_t postmaster = 0;
        lock >> postmaster;
        EXPECT_GT(postmaster, 0) << "the cluster has no postmaster.pid";
        return postmaster;
    }

    std::string Script(const std::string& command, const std::string& mode) const {
        const std::string line = fmt::format("BRACKWOLD_DATABASE_LOG_MB={} {}/scripts/pg_cluster.sh {} {} {}",
                                             BRACKWOLD_TEST_DATABASE_LOG_MB, BRACKWOLD_SOURCE_DIR, command,
                                             (_folder.Path() / "cluster").string(), mode);
        FILE* pipe = popen(line.c_str(), "r");
        std::string output;
        char buffer[256];
        while (pipe && fgets(buffer, sizeof buffer, pipe))
            output += buffer;
        EXPECT_TRUE(pipe && pclose(pipe) == 0) << line;
        return output;
    }

    static std::vector<pid_t> ChildrenOf(pid_t parent) {
        std::vector<pid_t> children;
        for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
            const std::string name = entry.path().filename().string();
            if (name.find_first_not_of("0123456789") != std::string::npos)
                continue;
            // A backend may end between the listing and the reading.
            std::ifstream stat(entry.path() / "stat");
            const std::optional<std::vector<std::string>> fields = ReadStatFields(stat);
            // The state, then the parent.
            if (fields && std::stoi((*fields)[1]) == parent)
                children.push_back(std::stoi(name));
        }
        return children;
    }

    Kind _kind;
    TemporaryFolder _folder;
    bool _frozen = false;
};

/// A node in a process of its own on a plain cluster of its own, its log in a file: for the tests that do to the
/// database what an operator or another program would. `limits` is its settings' Limits; `node` more of its settings,
/// each followed by a comma.
class NodeOnItsOwnCluster {
public:
    explicit NodeOnItsOwnCluster(std::string_view limits = "{}", std::string_view node = "") {
        std::ofstream(SettingsPath) << fmt::format(
            R"({{"Port": 0, "Threads": 4, {} "Config": {{"Database": "{}", "Limits": {}}}}})", node, Cluster.Connection,
            limits);
        _node.emplace(SettingsPath, LogPath);
    }

    NodeProcess& Node() { return *_node; }

    std::string Log() const {
        std::ifstream file(LogPath);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    /// The lines of the node's log that hold the text.
    int LogLinesWith(std::string_view text) const {
        std::istringstream lines(Log());
        int count = 0;
        for (std::string line; std::getline(lines, line);)
            count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    PrivateCluster Cluster{PrivateCluster::Kind::Plain};
    const TemporaryFolder Folder;
    const std::string SettingsPath = (Folder.Path() / "server.json").string();
    const std::string LogPath = (Folder.Path() / "node.log").string();

private:
    std::optional<NodeProcess> _node;
};

} // namespace brackwold
