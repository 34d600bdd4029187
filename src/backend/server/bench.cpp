#include "backend/server/bench.h"

#include "backend/protocol/backend_functions.h"
#include "backend/protocol/backend_messages.h"
#include "backend/protocol/leaderboard_messages.h"
#include "backend/protocol/social_messages.h"
#include "backend/server/bench_capacity.h"
#include "backend/server/bench_checkpoint.h"
#include "backend/server/bench_devices.h"
#include "backend/server/bench_failures.h"
#include "backend/server/bench_save.h"
#include "backend/server/http_client.h"
#include "backend/server/process_cpu.h"
#include "backend/server_config.h"
#include "base/records/serialization.h"
#include "base/text/url.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <unistd.h>

namespace brackwold {
namespace {

using Clock = std::chrono::steady_clock;

struct BenchOptions {
    /// The nodes, each of which gets its share of the devices and threads of its own.
    std::vector<std::string> Urls;
    /// Devices on all nodes together.
    int Clients = 200;
    /// Requests a second from all clients together; 0 sends each next one as soon as the last is answered.
    int Rate = 0;
    int Seconds = 10;
    /// Connections to each node, each waiting for its answer before it sends again.
    int Threads = 16;
    /// The nodes' processes, in the order of their addresses.
    std::vector<int> ServerPids;
    std::vector<int> DatabasePids;
    /// The steps of each device's round: all of them, or those that --calls names, to hold one kind of call's cost
    /// against what the database spends on its statements alone (scripts/pgbench.sh).
    std::vector<int> Steps;
    /// When given, the run is a search for the highest rate whose p99 stays within this many milliseconds, in
    /// phases of `Seconds` each (CapacitySearch), the open one first.
    std::optional<double> P99BoundMs;
    int Halvings = 5;
    /// When given, the PostgreSQL database that each phase begins with a checkpoint of (ForceCheckpoint).
    std::optional<std::string> Checkpoint;
    /// The kilobytes of each device's cloud save: the game's late save (LateGameSave) unless given.
    int SaveKilobytes = 0;
};

/// None when one of the processes is gone.
std::optional<double> CpuSeconds(const std::vector<int>& pids) {
    double sum = 0;
    for (const int pid : pids) {
        const std::optional<double> seconds = TreeCpuSeconds(pid);
        if (!seconds)
            return std::nullopt;
        sum += *seconds;
    }
    return sum;
}

/// What a process spent between two readings; none when it was gone at either.
std::optional<double> Spent(std::optional<double> before, std::optional<double> after) {
    if (!before || !after)
        return std::nullopt;
    return *after - *before;
}

std::string Pids(const std::vector<int>& pids) {
    return fmt::format("{}", fmt::join(pids, ", "));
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

/// The calls that each device repeats, one kind at each step, by the names that --calls takes.
constexpr std::array<std::string_view, 10> StepNames = {
    "settings", "metadata", "save", "user-metadata", "stats", "board-upload", "board", "profile", "inbox", "claim"};
constexpr int StepsARound = static_cast<int>(StepNames.size());

std::vector<int> ParseSteps(const std::string& names) {
    std::vector<int> steps;
    for (std::size_t from = 0; from <= names.size();) {
        const std::size_t comma = std::min(names.find(',', from), names.size());
        const std::string_view name = std::string_view(names).substr(from, comma - from);
        const auto found = std::ranges::find(StepNames, name);
        if (found == StepNames.end())
            throw std::invalid_argument(
                fmt::format("--calls takes names of {}, not {}", fmt::join(StepNames, ", "), name));
        steps.push_back(static_cast<int>(found - StepNames.begin()));
        from = comma + 1;
    }
    return steps;
}

struct Device {
    std::string UserId;
    std::string Token;
    /// Where the device is in its round. The devices start at different places, as players do who began at different
    /// times, so that each kind of call keeps its share of every second: taken in turn from one place, every device
    /// would save within the same two seconds of each twenty.
    int Step = 0;
    /// The device's score on the chapter's board, to which each of its uploads adds: players' scores lie far apart
    /// and change one at a time, where devices that all scored alike would all rewrite the same counts of the board.
    std::int64_t Score = 0;
};

/// The calls that a device makes in a minute at most (DeviceTurns): a tenth below what a node lets an account make,
/// which leaves room for its sign-in's calls and for a call that the node counts in the minute after the one the bench
/// counted it in.
constexpr int DeviceCallsAMinute = DefaultCallsPerMinute * 9 / 10;

/// The minute of the wall clock, as the node counts an account's calls by it.
std::int64_t WallMinute() {
    return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

/// A count that an option gives, whole and at least `least`, or else the option's name in the error.
int Count(std::string_view name, const std::string& value, int least = 1) {
    int number = 0;
    const char* end = value.data() + value.size();
    const auto [stopped, error] = std::from_chars(value.data(), end, number);
    if (error != std::errc() || stopped != end || number < least)
        throw std::invalid_argument(fmt::format("{} takes a whole number from {}, not {}", name, least, value));
    return number;
}

/// A positive number of milliseconds, decimals allowed, or else the option's name in the error.
double Milliseconds(std::string_view name, const std::string& value) {
    double number = 0;
    const char* end = value.data() + value.size();
    const auto [stopped, error] = std::from_chars(value.data(), end, number);
    if (error != std::errc() || stopped != end || !(number > 0))
        throw std::invalid_argument(fmt::format("{} takes milliseconds above 0, not {}", name, value));
    return number;
}

BenchOptions ParseOptions(int count, char** arguments) {
    BenchOptions options;
    for (int i = 1; i < count; ++i) {
        const std::string_view name = arguments[i];
        if (i + 1 >= count)
            throw std::invalid_argument(fmt::format("{} needs a value", name));
        const std::string value = arguments[++i];
        if (name == "--url")
            options.Urls.push_back(value);
        else if (name == "--clients")
            options.Clients = Count(name, value);
        else if (name == "--rate")
            options.Rate = Count(name, value, 0);
        else if (name == "--seconds")
            options.Seconds = Count(name, value);
        else if (name == "--threads")
            options.Threads = Count(name, value);
        else if (name == "--server-pid")
            options.ServerPids.push_back(Count(name, value));
        else if (name == "--database-pid")
            options.DatabasePids.push_back(Count(name, value));
        else if (name == "--calls")
            options.Steps = ParseSteps(value);
        else if (name == "--p99-bound")
            options.P99BoundMs = Milliseconds(name, value);
        else if (name == "--halvings")
            options.Halvings = Count(name, value);
        else if (name == "--checkpoint")
            options.Checkpoint = value;
        else if (name == "--save-kb")
            options.SaveKilobytes = Count(name, value);
        else
            throw std::invalid_argument(fmt::format("unknown argument {}", name));
    }
    if (options.Urls.empty())
        throw std::invalid_argument("--url is missing");
    if (options.Steps.empty())
        for (int step = 0; step < StepsARound; ++step)
            options.Steps.push_back(step);
    if (options.Clients < static_cast<int>(options.Urls.size()))
        throw std::invalid_argument("--clients must give each node a device at least");
    if (!options.ServerPids.empty() && options.ServerPids.size() != options.Urls.size())
        throw std::invalid_argument("--server-pid is given once for each --url, in their order");
    if (options.P99BoundMs && options.Rate > 0)
        throw std::invalid_argument("--p99-bound finds the rate itself: give it no --rate");
    return options;
}

/// One node of the run: its devices, their listeners, and what its threads measured.
struct Node {
    explicit Node(BackendUrl url) : Url(std::move(url)) {}

    BackendUrl Url;
    std::vector<Device> Devices;
    std::vector<std::unique_ptr<ListenSocket>> Sockets;
    std::atomic<long long> Snapshots = 0;
    long long Listeners = 0;
    /// Whose turn it is, once the devices are made.
    std::optional<DeviceTurns> Turns;
    /// Under the run's lock, once its threads are done.
    std::vector<double> Latencies;
    FailedCalls Failed;
    /// The calls that waited for a minute to pass, as every device had made its calls of the minute.
    long long HeldBack = 0;
};

/// The next of the node's devices that may still call in this minute; none when every one has made its calls of it.
Device* NextDevice(Node& node) {
    const std::optional<std::size_t> device = node.Turns->Next(WallMinute());
    return device ? &node.Devices[*device] : nullptr;
}

/// The texts of the calls that do not change from one device to the next.
struct Calls {
    explicit Calls(int saveKilobytes) : Save(LateGameSave("bench-device", saveKilobytes * std::size_t{1024})) {}

    SocialCalls Social = MakeSocialCalls();
    std::string Season = CurrentSeason();
    std::string Save;
    std::string Settings = R"({"version":1,"environment":"production","platform":"editor"})";
    std::string Metadata = fmt::format(
        R"({{"version":1,"environment":"production","platform":"editor","content":"{}"}})",
        R"({\"Idfa\":null,\"AndroidAdvertisingId\":null,\"AdId\":null,\"DeviceId\":\"bench\",\"PushToken\":null})");
};

constexpr std::string_view Environment = "production";

std::string SavePath(const Device& device) {
    return fmt::format("{}/cloudSave/{}/Savegame", Environment, device.UserId);
}

std::string ScoreUpload(const Calls& calls, std::int64_t score) {
    return Call(
        Serialize(UpdateLeaderboardRequest{std::vector<std::optional<LeaderboardDTO>>{LeaderboardDTO{0, 12, score}},
                                           calls.Season, "Bench", "1", BattlePassData{}}));
}

/// Signs every device of the node in with a secret of its own, as a first launch makes, and gives it what a player
/// has after the first run: the social document, a cloud save and a score on the chapter's board. A run measures
/// players who come back; new ones all at once would make every first save grow the table, one writer at a time, and
/// every first score change the board's counts that all its rows share, held to each commit, in the run's first
/// seconds: a crowd of first runs that players who start over days never make. Each of a node's signing threads takes
/// every `of`-th device from `first`.
void SignIn(Node& node, const Calls& calls, std::size_t first, std::size_t of) {
    HttpClientConnection connection(node.Url);
    std::random_device entropy;
    for (std::size_t d = first; d < node.Devices.size(); d += of) {
        Device& device = node.Devices[d];
        const std::string secret = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
        const HttpReply reply =
            connection.Send("POST", Wire::SignIn, "", Serialize(SignInRequest{"device", secret}, Wire::Format));
        ThrowIfRefused(reply);
        const auto answer = ParseRecord<SignInAnswer>(reply.Body, Wire::Format);
        device.UserId = answer.UserId;
        device.Token = answer.Token;
        device.Score = entropy() % 1'000'000;
        ThrowIfRefused(connection.Send(
            "POST", fmt::format("{}{}", Wire::CallPrefix, BackendFunctions::CreateUserFunc), device.Token,
            Call(Serialize(CreateUserRequest{"Bench", "1", StatsData{}, BattlePassData{}}))));
        ThrowIfRefused(connection.Send("POST",
                                       fmt::format("{}?verb=Set&path={}", Wire::Database, EscapeUrl(SavePath(device))),
                                       device.Token, calls.Save));
        ThrowIfRefused(connection.Send("POST",
                                       fmt::format("{}{}", Wire::CallPrefix, BackendFunctions::SyncLeaderboardFunc),
                                       device.Token, ScoreUpload(calls, device.Score)));
    }
}

/// Four listeners a device, spread over a few sockets: its social document, its deletion entry, the global inbox and a
/// schedule entry.
void Listen(Node& node, std::string_view environment) {
    // At most 512 listeners a socket, half of what a node lets one connection open.
    const int devices = static_cast<int>(node.Devices.size());
    const int socketCount = std::max(1, std::min(devices, std::max(16, (devices * 4 + 511) / 512)));
    for (int s = 0; s < socketCount; ++s)
        node.Sockets.push_back(std::make_unique<ListenSocket>(
            node.Url, [&node](const Wire::SnapshotMessage&) { ++node.Snapshots; }, [] {}));
    // OnConnected cannot reach the socket it belongs to before it exists, so the listeners go once it has connected.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    for (std::size_t d = 0; d < node.Devices.size(); ++d) {
        const Device& device = node.Devices[d];
        const std::vector<ListenTarget> targets = {
            {.Kind = ListenKind::Document, .Path = fmt::format("{}-social/{}", environment, device.UserId)},
            {.Kind = ListenKind::DatabasePath,
             .Path = fmt::format("{}/account-deletion/queue/{}", environment, device.UserId)},
            {.Kind = ListenKind::DocumentQuery,
             .Path = fmt::format("{}-global-inbox", environment),
             .OrderBy = "expirationTimestamp",
             .GreaterThan = 0,
             .LimitToLast = 50},
            {.Kind = ListenKind::DatabasePath, .Path = fmt::format("{}/offer-list/schedule/editor", environment)},
        };
        for (const ListenTarget& target : targets)
            node.Sockets[d % node.Sockets.size()]->Send(
                {.Id = ++node.Listeners, .Token = device.Token, .Target = target});
    }
}

/// The device's next call of its round, on the connection; gives the step it made.
HttpReply Step(HttpClientConnection& connection, std::vector<Device>& devices, Device& device, const Calls& calls,
               int step) {
    const auto call = [&](const char* function, const std::string& body) {
        return connection.Send("POST", fmt::format("{}{}", Wire::CallPrefix, function), device.Token, body);
    };
    const std::string savePath = SavePath(device);
    switch (step) {
    case 0: return call("settings-retrieveServerSettings", calls.Settings);
    case 1:
        return connection.Send("POST",
                               fmt::format("{}?verb=Get&path={}", Wire::Database, EscapeUrl(savePath + "/Metadata")),
                               device.Token, "");
    case 2:
        return connection.Send("POST", fmt::format("{}?verb=Set&path={}", Wire::Database, EscapeUrl(savePath)),
                               device.Token, calls.Save);
    case 3: return call("users-updateUserMetaData", calls.Metadata);
    case 4: return call(BackendFunctions::UpdateStatsFunc, calls.Social.Stats);
    case 5: return call(BackendFunctions::SyncLeaderboardFunc, ScoreUpload(calls, device.Score + device.Step));
    case 6: return call(BackendFunctions::RetrieveLeaderboardFunc, calls.Social.Board);
    case 7: {
        const Device& other = devices[static_cast<std::size_t>(&device - devices.data() + 1) % devices.size()];
        return call(BackendFunctions::GetUserProfileFunc, Call(Serialize(PlayerProfileRequest{other.UserId})));
    }
    case 8: return call(BackendFunctions::ClaimMessageContentFunc, calls.Social.Inbox);
    default: return call(BackendFunctions::ClaimMessageContentFunc, calls.Social.Claim);
    }
}

double Percentile(const std::vector<double>& sorted, double p) {
    return sorted.empty() ? 0.0 : sorted[static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1))];
}

/// Each node gets every n-th device; the devices start at different steps of their round wherever they are.
std::vector<std::unique_ptr<Node>> MakeNodes(const BenchOptions& options) {
    std::vector<std::unique_ptr<Node>> nodes;
    nodes.reserve(options.Urls.size());
    for (const std::string& url : options.Urls)
        nodes.push_back(std::make_unique<Node>(BackendUrl::Parse(url)));
    for (int d = 0; d < options.Clients; ++d)
        nodes[static_cast<std::size_t>(d) % nodes.size()]->Devices.push_back(
            {.Step = d % static_cast<int>(options.Steps.size())});
    for (auto& node : nodes)
        node->Turns.emplace(node->Devices.size(), DeviceCallsAMinute);
    return nodes;
}

/// Signs the devices in, the nodes' at once; gives the listeners they opened.
long long SignInAndListen(std::vector<std::unique_ptr<Node>>& nodes, const Calls& calls) {
    {
        // A node that cannot be reached, or refuses the sign-ins, ends the run with its address. A few connections a
        // node, as a device's first calls each wait for their answer.
        constexpr std::size_t SigningThreads = 8;
        std::vector<std::string> refused(nodes.size() * SigningThreads);
        std::vector<std::thread> signing;
        signing.reserve(refused.size());
        for (std::size_t n = 0; n < nodes.size(); ++n)
            for (std::size_t t = 0; t < SigningThreads; ++t)
                signing.emplace_back([&node = *nodes[n], &why = refused[n * SigningThreads + t], &calls, t] {
                    try {
                        SignIn(node, calls, t, SigningThreads);
                    } catch (const std::exception& error) {
                        why = error.what();
                    }
                });
        for (std::thread& thread : signing)
            thread.join();
        for (std::size_t i = 0; i < refused.size(); ++i)
            if (const Node& node = *nodes[i / SigningThreads]; !refused[i].empty())
                throw std::runtime_error(
                    fmt::format("{} did not sign the devices in: {}", node.Url.Text(), refused[i]));
    }
    long long listeners = 0;
    for (auto& node : nodes) {
        Listen(*node, Environment);
        listeners += node->Listeners;
    }
    return listeners;
}

long long HeardSnapshots(const std::vector<std::unique_ptr<Node>>& nodes) {
    long long heard = 0;
    for (const auto& node : nodes)
        heard += node->Snapshots.load();
    return heard;
}

/// The listeners' first snapshots are no part of a run's calls; the run is measured once they have come.
void AwaitFirstSnapshots(const std::vector<std::unique_ptr<Node>>& nodes, long long listeners) {
    const Clock::time_point settled = Clock::now() + std::chrono::seconds(60);
    while (HeardSnapshots(nodes) < listeners && Clock::now() < settled)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

/// What the run's threads measured together, besides each node's own.
struct Tally {
    std::mutex Mutex;
    /// The saves' apart: they wait for the database's disk, the other calls mostly do not.
    std::vector<double> SaveLatencies;
    std::vector<double> OtherLatencies;
    /// Answers whose function said no, by step: each step's call is one that the service should carry out.
    std::array<std::atomic<long long>, StepsARound> Declined{};
};

/// When the run's threads send: from its start to its end, each at its own interval (0: at once), spread over it.
struct Pace {
    Clock::time_point Start;
    Clock::time_point End;
    int ThreadCount = 0;
    double PerThreadInterval = 0;
};

/// One thread of the run: a connection to its node, over which the node's devices make their next calls in turn.
void Drive(Node& node, const Calls& calls, const std::vector<int>& steps, const Pace& pace, int t, Tally& tally) {
    HttpClientConnection connection(node.Url);
    std::vector<double> mine;
    std::vector<double> mySaves;
    std::vector<double> myOthers;
    FailedCalls failed;
    long long heldBack = 0;
    Clock::time_point due = pace.Start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                                             pace.PerThreadInterval * t / pace.ThreadCount));
    while (Clock::now() < pace.End) {
        if (pace.PerThreadInterval > 0) {
            std::this_thread::sleep_until(due);
            due += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(pace.PerThreadInterval));
        }
        Device* next = NextDevice(node);
        if (!next) {
            ++heldBack;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        Device& device = *next;
        const Clock::time_point sent = Clock::now();
        try {
            const int step = steps[static_cast<std::size_t>(device.Step++) % steps.size()];
            const HttpReply reply = Step(connection, node.Devices, device, calls, step);
            if (reply.Status < 200 || reply.Status >= 300) {
                failed.Refused(reply);
                continue;
            }
            if (reply.Body.starts_with('{') && reply.Body.find(R"("Success":false)") != std::string::npos)
                ++tally.Declined[static_cast<std::size_t>(step)];
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
            mine.push_back(ms);
            (step == 2 ? mySaves : myOthers).push_back(ms);
        } catch (const FunctionsError& error) {
            failed.Unanswered(error);
        } catch (const std::exception& error) {
            failed.Faulted(error);
        }
    }
    const std::scoped_lock lock(tally.Mutex);
    node.Latencies.insert(node.Latencies.end(), mine.begin(), mine.end());
    node.Failed.Add(failed);
    node.HeldBack += heldBack;
    tally.SaveLatencies.insert(tally.SaveLatencies.end(), mySaves.begin(), mySaves.end());
    tally.OtherLatencies.insert(tally.OtherLatencies.end(), myOthers.begin(), myOthers.end());
}

/// The CPU that the nodes' processes, each, and the database's, together, spent since the meter was made: none for a
/// process that was gone at either end, whose CPU cannot be told.
class CpuMeter {
public:
    explicit CpuMeter(const BenchOptions& options) : _options(options) {
        _nodesBefore.reserve(options.ServerPids.size());
        for (const int pid : options.ServerPids)
            _nodesBefore.push_back(TreeCpuSeconds(pid));
        _databaseBefore = CpuSeconds(options.DatabasePids);
        _benchBefore = TreeCpuSeconds(::getpid()).value_or(0);
    }

    std::vector<std::optional<double>> Nodes() const {
        std::vector<std::optional<double>> spent;
        spent.reserve(_options.ServerPids.size());
        for (std::size_t n = 0; n < _options.ServerPids.size(); ++n)
            spent.push_back(Spent(_nodesBefore[n], TreeCpuSeconds(_options.ServerPids[n])));
        return spent;
    }
    std::optional<double> Database() const { return Spent(_databaseBefore, CpuSeconds(_options.DatabasePids)); }
    /// The bench's own, to tell whether its cores held the run back.
    double Bench() const { return TreeCpuSeconds(::getpid()).value_or(0) - _benchBefore; }

private:
    const BenchOptions& _options;
    std::vector<std::optional<double>> _nodesBefore;
    std::optional<double> _databaseBefore;
    double _benchBefore = 0;
};

/// What the run measured, sorted, and the CPU spent meanwhile.
struct Measured {
    double Elapsed = 0;
    std::vector<std::optional<double>> NodeCpu;
    /// The database serves every node: its CPU is divided by all the calls of the run, once.
    std::optional<double> DatabaseCpu;
    double BenchCpu = 0;
    std::vector<double> Latencies;
    FailedCalls Failed;
    /// The connections that the nodes refused meanwhile, by their metrics; none when a node's could not be read.
    std::optional<RefusedConnections> Refused;
    long long HeldBack = 0;
    std::string DeclinedSteps;

    /// Whether every call was answered as asked, at the pace that the run meant to send them.
    bool Clean() const { return Failed.Total() == 0 && HeldBack == 0 && DeclinedSteps.empty(); }

    /// "failed N", and why when any did: "failed 0", "failed 12 (429 ResourceExhausted: 12)".
    std::string FailedText() const {
        // The nodes' own count says what a closed connection cannot: that one of their caps refused it.
        std::string why = Failed.Text();
        const auto add = [&why](std::string_view reason, long long times) {
            if (times > 0)
                why += fmt::format("{}{}: {}", why.empty() ? "" : ", ", reason, times);
        };
        if (Refused) {
            add("connections refused at the address's cap", Refused->AtAddressCap);
            add("connections refused as the node was full", Refused->Full);
        }
        return why.empty() ? fmt::format("failed {}", Failed.Total())
                           : fmt::format("failed {} ({})", Failed.Total(), why);
    }
};

Measured Gather(std::vector<std::unique_ptr<Node>>& nodes, Tally& tally) {
    Measured measured;
    for (auto& node : nodes) {
        std::ranges::sort(node->Latencies);
        measured.Latencies.insert(measured.Latencies.end(), node->Latencies.begin(), node->Latencies.end());
        measured.Failed.Add(node->Failed);
        measured.HeldBack += node->HeldBack;
    }
    std::ranges::sort(measured.Latencies);
    std::ranges::sort(tally.SaveLatencies);
    std::ranges::sort(tally.OtherLatencies);
    for (int step = 0; step < StepsARound; ++step)
        if (const long long times = tally.Declined[static_cast<std::size_t>(step)].load())
            measured.DeclinedSteps += fmt::format(" step {}: {}", step, times);
    return measured;
}

void PrintCalls(const BenchOptions& options, const std::vector<std::unique_ptr<Node>>& nodes, long long listeners,
                const Tally& tally, const Measured& measured) {
    const double requests = static_cast<double>(measured.Latencies.size());
    std::string only;
    if (options.Steps.size() < StepNames.size())
        for (const int step : options.Steps)
            only += fmt::format("{}{}", only.empty() ? ", only the calls " : ",",
                                StepNames[static_cast<std::size_t>(step)]);
    fmt::print("nodes {}, devices {}, listeners {}, snapshots {}, threads {} a node, target rate {}{}\n", nodes.size(),
               options.Clients, listeners, HeardSnapshots(nodes), options.Threads,
               options.Rate > 0 ? fmt::format("{}/s", options.Rate) : "open", only);
    if (options.Checkpoint)
        fmt::print("the run began after a checkpoint\n");
    fmt::print("answered {:.0f} in {:.1f} s: {:.0f}/s; {}\n", requests, measured.Elapsed, requests / measured.Elapsed,
               measured.FailedText());
    if (!measured.DeclinedSteps.empty())
        fmt::print("declined by their functions:{}\n", measured.DeclinedSteps);
    if (measured.HeldBack > 0)
        fmt::print("held back {} times: every device had made its {} calls of the minute; give more --clients\n",
                   measured.HeldBack, DeviceCallsAMinute);
    fmt::print("latency ms: p50 {:.2f}, p99 {:.2f}, max {:.2f}\n", Percentile(measured.Latencies, 0.5),
               Percentile(measured.Latencies, 0.99), Percentile(measured.Latencies, 1));
    fmt::print("saves alone: p50 {:.2f}, p99 {:.2f}\n", Percentile(tally.SaveLatencies, 0.5),
               Percentile(tally.SaveLatencies, 0.99));
    fmt::print("the other calls: p50 {:.2f}, p99 {:.2f}\n", Percentile(tally.OtherLatencies, 0.5),
               Percentile(tally.OtherLatencies, 0.99));
}

void PrintCpu(const BenchOptions& options, const std::vector<std::unique_ptr<Node>>& nodes, const Measured& measured) {
    const double requests = static_cast<double>(measured.Latencies.size());
    double allNodesCpu = 0;
    bool allNodesGone = false;
    for (std::size_t n = 0; n < nodes.size(); ++n) {
        const Node& node = *nodes[n];
        const double answered = static_cast<double>(node.Latencies.size());
        std::string cpu;
        if (n < measured.NodeCpu.size() && !measured.NodeCpu[n]) {
            cpu = fmt::format(", CPU cannot be measured: process {} was gone", options.ServerPids[n]);
            allNodesGone = true;
        } else if (n < measured.NodeCpu.size()) {
            const double spent = *measured.NodeCpu[n];
            allNodesCpu += spent;
            cpu = fmt::format(", CPU {:.2f} s: {:.0f} requests per CPU second", spent,
                              spent > 0 ? answered / spent : 0.0);
        }
        fmt::print("node {} {}: {:.0f}/s, p50 {:.2f}, p99 {:.2f}{}\n", n + 1, options.Urls[n],
                   answered / measured.Elapsed, Percentile(node.Latencies, 0.5), Percentile(node.Latencies, 0.99), cpu);
    }
    if (allNodesGone)
        fmt::print("server CPU cannot be measured: a node's process was gone\n");
    else if (!measured.NodeCpu.empty())
        fmt::print("server CPU {:.2f} s: {:.0f} requests per CPU second\n", allNodesCpu,
                   allNodesCpu > 0 ? requests / allNodesCpu : 0.0);
    if (!options.DatabasePids.empty() && !measured.DatabaseCpu)
        fmt::print("database CPU cannot be measured: process {} was gone at the start or the end of the run\n",
                   Pids(options.DatabasePids));
    else if (!options.DatabasePids.empty())
        fmt::print("database CPU {:.2f} s: {:.3f} ms per request\n", *measured.DatabaseCpu,
                   requests > 0 ? *measured.DatabaseCpu * 1000 / requests : 0.0);
    fmt::print("the bench's own CPU {:.2f} s: {:.1f} cores\n", measured.BenchCpu, measured.BenchCpu / measured.Elapsed);
}

/// Runs the devices' calls at `rate` (0: open) for `seconds`, the nodes' tallies started anew, and gives what it
/// measured with the CPU spent meanwhile (not the checkpoint's that it may begin with).
Measured RunPhase(const BenchOptions& options, std::vector<std::unique_ptr<Node>>& nodes, const Calls& calls, int rate,
                  int seconds, Tally& tally) {
    if (options.Checkpoint)
        ForceCheckpoint(*options.Checkpoint);
    for (auto& node : nodes) {
        node->Latencies.clear();
        node->Failed = {};
        node->HeldBack = 0;
    }
    std::vector<std::optional<RefusedConnections>> refusedBefore;
    refusedBefore.reserve(nodes.size());
    for (const auto& node : nodes)
        refusedBefore.push_back(ReadRefusedConnections(node->Url));
    Pace pace;
    pace.Start = Clock::now();
    pace.End = pace.Start + std::chrono::seconds(seconds);
    const CpuMeter meter(options);
    pace.ThreadCount = options.Threads * static_cast<int>(nodes.size());
    pace.PerThreadInterval = rate > 0 ? static_cast<double>(pace.ThreadCount) / rate : 0;

    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(std::max(pace.ThreadCount, 0)));
    for (int t = 0; t < pace.ThreadCount; ++t)
        threads.emplace_back([&, t] {
            Drive(*nodes[static_cast<std::size_t>(t) % nodes.size()], calls, options.Steps, pace, t, tally);
        });
    for (std::thread& thread : threads)
        thread.join();
    const double elapsed = std::chrono::duration<double>(Clock::now() - pace.Start).count();
    std::vector<std::optional<double>> nodeCpu = meter.Nodes();
    const std::optional<double> databaseCpu = meter.Database();
    const double benchCpu = meter.Bench();

    Measured measured = Gather(nodes, tally);
    measured.Refused = RefusedConnections{};
    for (std::size_t n = 0; n < nodes.size(); ++n) {
        const std::optional<RefusedConnections> after = ReadRefusedConnections(nodes[n]->Url);
        if (!after || !refusedBefore[n]) {
            measured.Refused.reset();
            break;
        }
        measured.Refused->AtAddressCap += after->AtAddressCap - refusedBefore[n]->AtAddressCap;
        measured.Refused->Full += after->Full - refusedBefore[n]->Full;
    }
    measured.Elapsed = elapsed;
    measured.NodeCpu = std::move(nodeCpu);
    measured.DatabaseCpu = databaseCpu;
    measured.BenchCpu = benchCpu;
    return measured;
}

/// A phase of the search for the rate at the bound, on a line of its own.
void PrintPhase(const BenchOptions& options, int rate, const Tally& tally, const Measured& measured) {
    const double requests = static_cast<double>(measured.Latencies.size());
    double nodesCpu = 0;
    bool nodeGone = false;
    for (const std::optional<double> spent : measured.NodeCpu) {
        nodesCpu += spent.value_or(0);
        nodeGone = nodeGone || !spent;
    }
    std::string cpu;
    if (nodeGone)
        cpu += ", node CPU cannot be measured: a node's process was gone";
    else if (nodesCpu > 0)
        cpu += fmt::format(", {:.0f} requests per node CPU second", requests / nodesCpu);
    if (!options.DatabasePids.empty() && !measured.DatabaseCpu)
        cpu += fmt::format(", database CPU cannot be measured: process {} was gone", Pids(options.DatabasePids));
    else if (!options.DatabasePids.empty() && requests > 0)
        cpu += fmt::format(", database {:.3f} ms a request ({:.1f} cores)", *measured.DatabaseCpu * 1000 / requests,
                           *measured.DatabaseCpu / measured.Elapsed);
    fmt::print("at {}: {:.0f}/s, p50 {:.2f}, p99 {:.2f}, saves' p99 {:.2f}{}; {}{}{}\n",
               rate > 0 ? fmt::format("{}/s", rate) : "open", requests / measured.Elapsed,
               Percentile(measured.Latencies, 0.5), Percentile(measured.Latencies, 0.99),
               Percentile(tally.SaveLatencies, 0.99), cpu, measured.FailedText(),
               measured.DeclinedSteps.empty() ? "" : fmt::format(", declined{}", measured.DeclinedSteps),
               measured.HeldBack > 0 ? fmt::format(", held back {} times for want of devices", measured.HeldBack) : "");
    std::fflush(stdout);
}

/// The highest rate whose p99 stays within the bound, phase after phase on the same devices.
bool SearchCapacity(const BenchOptions& options, std::vector<std::unique_ptr<Node>>& nodes, const Calls& calls) {
    CapacitySearch search(*options.P99BoundMs, options.Halvings);
    bool clean = true;
    while (const std::optional<int> rate = search.Next()) {
        Tally tally;
        const Measured measured = RunPhase(options, nodes, calls, *rate, options.Seconds, tally);
        PrintPhase(options, *rate, tally, measured);
        clean = clean && measured.Clean();
        search.Record({.Target = *rate,
                       .Answered = static_cast<double>(measured.Latencies.size()) / measured.Elapsed,
                       .P99 = Percentile(measured.Latencies, 0.99)});
    }
    if (search.Capacity() > 0)
        fmt::print("capacity at p99 <= {:.2f} ms: {:.0f}/s\n", search.BoundMs(), search.Capacity());
    else
        fmt::print("capacity at p99 <= {:.2f} ms: none, no phase kept it\n", search.BoundMs());
    return clean;
}

} // namespace

int RunBench(int count, char** arguments) {
    // The save alone, for what measures the database's part of a save on its own (scripts/pgbench.sh).
    if (count == 2 && std::string_view(arguments[1]) == "--print-save") {
        fmt::print("{}", LateGameSave("bench-device"));
        return 0;
    }
    const BenchOptions options = ParseOptions(count, arguments);
    std::vector<std::unique_ptr<Node>> nodes = MakeNodes(options);
    const Calls calls(options.SaveKilobytes);
    const long long listeners = SignInAndListen(nodes, calls);
    AwaitFirstSnapshots(nodes, listeners);
    if (options.P99BoundMs) {
        fmt::print("nodes {}, devices {}, listeners {}, threads {} a node, {} s a phase{}\n", nodes.size(),
                   options.Clients, listeners, options.Threads, options.Seconds,
                   options.Checkpoint ? ", each after a checkpoint" : "");
        return SearchCapacity(options, nodes, calls) ? 0 : 1;
    }

    Tally tally;
    const Measured measured = RunPhase(options, nodes, calls, options.Rate, options.Seconds, tally);
    PrintCalls(options, nodes, listeners, tally, measured);
    PrintCpu(options, nodes, measured);
    return measured.Clean() ? 0 : 1;
}

} // namespace brackwold
