#include "backend/server/bench.h"

#include "backend/protocol/backend_messages.h"
#include "backend/protocol/leaderboard_messages.h"
#include "backend/protocol/social_messages.h"
#include "backend/server/http_client.h"
#include "base/records/serialization.h"
#include "base/text/url.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <unistd.h>

namespace brackwold {
namespace {

using Clock = std::chrono::steady_clock;

struct BenchOptions {
    std::string Url;
    int Clients = 200;
    /// Requests a second from all clients together; 0 sends each next one as soon as the last is answered.
    int Rate = 0;
    int Seconds = 10;
    int Threads = 16;
    std::vector<int> ServerPids;
    std::vector<int> DatabasePids;
};

/// User and system seconds of a process and of its direct children that are still running (a database's backends).
double TreeCpuSeconds(int pid) {
    const auto read = [](const std::filesystem::path& stat, int& parent) -> double {
        std::ifstream file(stat);
        std::string text((std::istreambuf_iterator<char>(file)), {});
        const std::size_t close = text.rfind(')');
        if (close == std::string::npos)
            return 0;
        std::vector<std::string> fields;
        std::string field;
        for (const char c : text.substr(close + 2)) {
            if (c == ' ') {
                fields.push_back(field);
                field.clear();
            } else {
                field += c;
            }
        }
        if (fields.size() < 13)
            return 0;
        parent = std::atoi(fields[1].c_str());
        return (std::atof(fields[11].c_str()) + std::atof(fields[12].c_str())) /
               static_cast<double>(sysconf(_SC_CLK_TCK));
    };
    int parent = 0;
    double seconds = read(fmt::format("/proc/{}/stat", pid), parent);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename();
        if (name.empty() || !std::isdigit(static_cast<unsigned char>(name[0])))
            continue;
        const double child = read(entry.path() / "stat", parent);
        if (parent == pid)
            seconds += child;
    }
    return seconds;
}

double CpuSeconds(const std::vector<int>& pids) {
    double sum = 0;
    for (const int pid : pids)
        sum += TreeCpuSeconds(pid);
    return sum;
}

/// A savegame as large as a late game's, with the metadata in front.
std::string LateGameSave(const std::string& deviceId) {
    std::string filler;
    filler.reserve(700 * 1024);
    std::mt19937 random(7);
    while (filler.size() < 700 * 1024)
        filler += fmt::format("{{\\\"Id\\\":{},\\\"Level\\\":{}}},", random() % 100000, random() % 60);
    return fmt::format(R"({{"Metadata":{{"SavegameId":"bench","SavegameVersion":84,"DeviceId":"{}",)"
                       R"("UpdatedUtc":"2026-01-01T00:00:00+00:00","TotalPlayTime":"10:00:00","ForceLoad":false}},)"
                       R"("SavegameJsonString":"[{}0]"}})",
                       deviceId, filler);
}

/// The month of the boards, as the device computes it from the server's time.
std::string CurrentSeason() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    return fmt::format("{:04}{:02}", utc.tm_year + 1900, utc.tm_mon + 1);
}

std::string Call(std::string_view content) {
    return Serialize(BackendRequest{1, "production", "editor", std::string(content)});
}

/// The social calls of a run's end and of the panels: statistics, the board's upload and read, a profile, and the
/// inbox's read and claim. The same for every device but the score and the profile asked for.
struct SocialCalls {
    std::string Stats;
    std::string Board;
    std::string Inbox;
    std::string Claim;
};

SocialCalls MakeSocialCalls() {
    StatsData stats;
    stats.HighestUnlockedChapter = 12;
    stats.MatchesWon = 40;
    stats.TotalEnemiesKilled = 25000;
    return {.Stats = Call(Serialize(UpdateStatsRequest{stats, BattlePassData{}})),
            .Board = Call(Serialize(RetrieveLeaderboardRequest{CurrentSeason(), 12, 0, false, 200})),
            .Inbox = Call(Serialize(InteractMessageContentRequest{std::vector<std::string>{"bench-message"},
                                                                  InboxType::Global, InboxMessageActionType::Read})),
            .Claim = Call(Serialize(InteractMessageContentRequest{std::vector<std::string>{"bench-message"},
                                                                  InboxType::Global, InboxMessageActionType::Claim}))};
}

/// The calls that each device repeats, one kind at each step.
constexpr int StepsARound = 10;

struct Device {
    std::string UserId;
    std::string Token;
    /// Where the device is in its round. The devices start at different places, as players do who began at different
    /// times, so that each kind of call keeps its share of every second: taken in turn from one place, every device
    /// would save within the same two seconds of each twenty.
    int Step = 0;
};

BenchOptions ParseOptions(int count, char** arguments) {
    BenchOptions options;
    for (int i = 1; i < count; ++i) {
        const std::string_view name = arguments[i];
        if (i + 1 >= count)
            throw std::invalid_argument(fmt::format("{} needs a value", name));
        const std::string value = arguments[++i];
        if (name == "--url")
            options.Url = value;
        else if (name == "--clients")
            options.Clients = std::stoi(value);
        else if (name == "--rate")
            options.Rate = std::stoi(value);
        else if (name == "--seconds")
            options.Seconds = std::stoi(value);
        else if (name == "--threads")
            options.Threads = std::stoi(value);
        else if (name == "--server-pid")
            options.ServerPids.push_back(std::stoi(value));
        else if (name == "--database-pid")
            options.DatabasePids.push_back(std::stoi(value));
        else
            throw std::invalid_argument(fmt::format("unknown argument {}", name));
    }
    if (options.Url.empty())
        throw std::invalid_argument("--url is missing");
    return options;
}

} // namespace

int RunBench(int count, char** arguments) {
    const BenchOptions options = ParseOptions(count, arguments);
    const BackendUrl url = BackendUrl::Parse(options.Url);
    constexpr std::string_view Environment = "production";

    // Sign every device in; each gets its own secret, as a first launch makes.
    std::vector<Device> devices(static_cast<std::size_t>(options.Clients));
    for (std::size_t d = 0; d < devices.size(); ++d)
        devices[d].Step = static_cast<int>(d % StepsARound);
    {
        HttpClientConnection connection(url);
        std::random_device entropy;
        for (Device& device : devices) {
            const std::string secret =
                fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
            const HttpReply reply =
                connection.Send("POST", Wire::SignIn, "", Serialize(SignInRequest{"device", secret}, Wire::Format));
            ThrowIfRefused(reply);
            const auto answer = ParseRecord<SignInAnswer>(reply.Body, Wire::Format);
            device.UserId = answer.UserId;
            device.Token = answer.Token;
            // Every device has its social document, as after the first sign-in.
            ThrowIfRefused(connection.Send(
                "POST", fmt::format("{}{}", Wire::CallPrefix, BackendFunctions::CreateUserFunc), device.Token,
                Call(Serialize(CreateUserRequest{"Bench", "1", StatsData{}, BattlePassData{}}))));
        }
    }
    const SocialCalls social = MakeSocialCalls();
    const std::string season = CurrentSeason();

    // Four listeners a device, spread over a few sockets: its social document, its deletion entry, the global inbox
    // and a schedule entry.
    std::atomic<long long> snapshots = 0;
    std::vector<std::unique_ptr<ListenSocket>> sockets;
    // At most 512 listeners a socket, half of what a node lets one connection open.
    const int socketCount = std::max(1, std::min(options.Clients, std::max(16, (options.Clients * 4 + 511) / 512)));
    for (int s = 0; s < socketCount; ++s) {
        auto socket =
            std::make_unique<ListenSocket>(url, [&snapshots](const Wire::SnapshotMessage&) { ++snapshots; }, [] {});
        sockets.push_back(std::move(socket));
    }
    // OnConnected cannot reach the socket it belongs to before it exists, so the listeners go once it has connected.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    long long listenId = 0;
    for (std::size_t d = 0; d < devices.size(); ++d) {
        const Device& device = devices[d];
        const std::vector<ListenTarget> targets = {
            {.Kind = ListenKind::Document, .Path = fmt::format("{}-social/{}", Environment, device.UserId)},
            {.Kind = ListenKind::DatabasePath,
             .Path = fmt::format("{}/account-deletion/queue/{}", Environment, device.UserId)},
            {.Kind = ListenKind::DocumentQuery,
             .Path = fmt::format("{}-global-inbox", Environment),
             .OrderBy = "expirationTimestamp",
             .GreaterThan = 0,
             .LimitToLast = 50},
            {.Kind = ListenKind::DatabasePath, .Path = fmt::format("{}/offer-list/schedule/editor", Environment)},
        };
        for (const ListenTarget& target : targets)
            sockets[d % sockets.size()]->Send({.Id = ++listenId, .Token = device.Token, .Target = target});
    }

    // The listeners' first snapshots are no part of a run's calls; the run is measured once they have come.
    const Clock::time_point settled = Clock::now() + std::chrono::seconds(60);
    while (snapshots.load() < listenId && Clock::now() < settled)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));

    const std::string save = LateGameSave("bench-device");
    const std::string settingsCall = R"({"version":1,"environment":"production","platform":"editor"})";
    const std::string metadataCall = fmt::format(
        R"({{"version":1,"environment":"production","platform":"editor","content":"{}"}})",
        R"({\"Idfa\":null,\"AndroidAdvertisingId\":null,\"AdId\":null,\"DeviceId\":\"bench\",\"PushToken\":null})");

    std::mutex mutex;
    std::vector<double> latencies;
    /// The saves' apart: they wait for the database's disk, the other calls mostly do not.
    std::vector<double> saveLatencies;
    std::vector<double> otherLatencies;
    std::atomic<long long> failures = 0;
    /// Answers whose function said no, by step: each step's call is one that the service should carry out.
    std::array<std::atomic<long long>, StepsARound> declined{};
    std::atomic<std::size_t> nextDevice = 0;
    const Clock::time_point start = Clock::now();
    const Clock::time_point end = start + std::chrono::seconds(options.Seconds);
    const double serverCpuBefore = CpuSeconds(options.ServerPids);
    const double databaseCpuBefore = CpuSeconds(options.DatabasePids);
    const double perThreadInterval = options.Rate > 0 ? static_cast<double>(options.Threads) / options.Rate : 0;

    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(std::max(options.Threads, 0)));
    for (int t = 0; t < options.Threads; ++t) {
        threads.emplace_back([&, t] {
            HttpClientConnection connection(url);
            std::vector<double> mine;
            std::vector<double> mySaves;
            std::vector<double> myOthers;
            Clock::time_point due = start + std::chrono::duration_cast<Clock::duration>(
                                                std::chrono::duration<double>(perThreadInterval * t / options.Threads));
            while (Clock::now() < end) {
                if (perThreadInterval > 0) {
                    std::this_thread::sleep_until(due);
                    due +=
                        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(perThreadInterval));
                }
                Device& device = devices[nextDevice++ % devices.size()];
                const std::string savePath = fmt::format("{}/cloudSave/{}/Savegame", Environment, device.UserId);
                const Clock::time_point sent = Clock::now();
                try {
                    HttpReply reply;
                    const int step = device.Step++ % StepsARound;
                    const auto call = [&](const char* function, const std::string& body) {
                        return connection.Send("POST", fmt::format("{}{}", Wire::CallPrefix, function), device.Token,
                                               body);
                    };
                    switch (step) {
                    case 0:
                        reply =
                            connection.Send("POST", fmt::format("{}settings-retrieveServerSettings", Wire::CallPrefix),
                                            device.Token, settingsCall);
                        break;
                    case 1:
                        reply = connection.Send(
                            "POST",
                            fmt::format("{}?verb=Get&path={}", Wire::Database, EscapeUrl(savePath + "/Metadata")),
                            device.Token, "");
                        break;
                    case 2:
                        reply = connection.Send("POST",
                                                fmt::format("{}?verb=Set&path={}", Wire::Database, EscapeUrl(savePath)),
                                                device.Token, save);
                        break;
                    case 3:
                        reply = connection.Send("POST", fmt::format("{}users-updateUserMetaData", Wire::CallPrefix),
                                                device.Token, metadataCall);
                        break;
                    case 4: reply = call(BackendFunctions::UpdateStatsFunc, social.Stats); break;
                    case 5:
                        reply = call(BackendFunctions::SyncLeaderboardFunc,
                                     Call(Serialize(UpdateLeaderboardRequest{
                                         std::vector<std::optional<LeaderboardDTO>>{
                                             LeaderboardDTO{0, 12, static_cast<std::int64_t>(device.Step % 5000)}},
                                         season, "Bench", "1", BattlePassData{}})));
                        break;
                    case 6: reply = call(BackendFunctions::RetrieveLeaderboardFunc, social.Board); break;
                    case 7: {
                        const Device& other = devices[(&device - devices.data() + 1) % devices.size()];
                        reply = call(BackendFunctions::GetUserProfileFunc,
                                     Call(Serialize(PlayerProfileRequest{other.UserId})));
                        break;
                    }
                    case 8: reply = call(BackendFunctions::ClaimMessageContentFunc, social.Inbox); break;
                    default: reply = call(BackendFunctions::ClaimMessageContentFunc, social.Claim); break;
                    }
                    ThrowIfRefused(reply);
                    if (reply.Body.starts_with('{') && reply.Body.find(R"("Success":false)") != std::string::npos)
                        ++declined[static_cast<std::size_t>(step)];
                    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
                    mine.push_back(ms);
                    (step == 2 ? mySaves : myOthers).push_back(ms);
                } catch (const std::exception&) {
                    ++failures;
                }
            }
            const std::scoped_lock lock(mutex);
            latencies.insert(latencies.end(), mine.begin(), mine.end());
            saveLatencies.insert(saveLatencies.end(), mySaves.begin(), mySaves.end());
            otherLatencies.insert(otherLatencies.end(), myOthers.begin(), myOthers.end());
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    const double serverCpu = CpuSeconds(options.ServerPids) - serverCpuBefore;
    const double databaseCpu = CpuSeconds(options.DatabasePids) - databaseCpuBefore;

    std::sort(latencies.begin(), latencies.end());
    std::sort(saveLatencies.begin(), saveLatencies.end());
    std::sort(otherLatencies.begin(), otherLatencies.end());
    const auto percentileOf = [](const std::vector<double>& sorted, double p) {
        return sorted.empty() ? 0.0 : sorted[static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1))];
    };
    const auto percentile = [&](double p) { return percentileOf(latencies, p); };
    const double requests = static_cast<double>(latencies.size());
    fmt::print("devices {}, listeners {}, snapshots {}, threads {}, target rate {}\n", options.Clients, listenId,
               snapshots.load(), options.Threads, options.Rate > 0 ? fmt::format("{}/s", options.Rate) : "open");
    fmt::print("answered {:.0f} in {:.1f} s: {:.0f}/s; failed {}\n", requests, elapsed, requests / elapsed,
               failures.load());
    std::string declinedSteps;
    for (int step = 0; step < StepsARound; ++step)
        if (const long long times = declined[static_cast<std::size_t>(step)].load())
            declinedSteps += fmt::format(" step {}: {}", step, times);
    if (!declinedSteps.empty())
        fmt::print("declined by their functions:{}\n", declinedSteps);
    fmt::print("latency ms: p50 {:.2f}, p99 {:.2f}, max {:.2f}\n", percentile(0.5), percentile(0.99), percentile(1));
    fmt::print("saves alone: p50 {:.2f}, p99 {:.2f}\n", percentileOf(saveLatencies, 0.5),
               percentileOf(saveLatencies, 0.99));
    fmt::print("the other calls: p50 {:.2f}, p99 {:.2f}\n", percentileOf(otherLatencies, 0.5),
               percentileOf(otherLatencies, 0.99));
    if (!options.ServerPids.empty())
        fmt::print("server CPU {:.2f} s: {:.0f} requests per CPU second\n", serverCpu,
                   serverCpu > 0 ? requests / serverCpu : 0.0);
    if (!options.DatabasePids.empty())
        fmt::print("database CPU {:.2f} s: {:.3f} ms per request\n", databaseCpu,
                   requests > 0 ? databaseCpu * 1000 / requests : 0.0);
    return failures.load() == 0 && declinedSteps.empty() ? 0 : 1;
}

} // namespace brackwold
