#pragma once

#include "backend/server_config.h"
#include "base/records/record.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace brackwold {

/// The settings file of one node of the shared server. Every node on one database reads the same file, apart from its
/// port.
struct ServerSettings {
    std::string Address = "127.0.0.1";
    /// 0 takes any free port, which the node prints.
    int Port = 8440;
    /// Threads that serve connections; 0 is ServingThreadsPerCore for each core, from LeastDefaultServingThreads up to
    /// MostDefaultServingThreads.
    int Threads = 0;
    /// PEM files. Needed for any address but a loopback one, where the node speaks plain HTTP.
    std::string Certificate;
    std::string PrivateKey;
    /// Open connections beyond this make room by closing the one idle the longest, or are closed as they come. A node
    /// keeps it below the process's file limit (ConnectionCap).
    int MaxConnections = 20000;
    /// Open connections from one client address beyond this are closed as they come. A game holds two; many players
    /// may share one address behind a carrier's gateway. IPv6 clients count by their /64 (AddressGroup).
    int MaxConnectionsPerAddress = 256;
    /// A WebSocket that holds no listener for this long, from its upgrade or since its last listener ended, is closed.
    /// A game sends its listeners as soon as it is connected.
    int ListenerWaitSeconds = 30;
    /// A WebSocket that has sent nothing for half of this is pinged; one that sends nothing, the ping's answer
    /// included, for the whole of it is closed. A game's client pings a node that has been silent for 30 s.
    int ListenSilenceSeconds = 60;
    /// What the service decides: its database, operators, limits, backups kept, release and remote values.
    ServerConfig Config;
    /// Binds with SO_REUSEPORT, so that a socket of the same user can hold the port while the node is down and hand
    /// it back: for a test's node that goes down and comes back where it was. Not in the file.
    bool SharesPort = false;
    RECORD(ServerSettings, Address, Port, Threads, Certificate, PrivateKey, MaxConnections, MaxConnectionsPerAddress,
           ListenerWaitSeconds, ListenSilenceSeconds, Config);
};

/// A thread serves a call to its end, waiting out the database's round trips, a cloud save's commit among them: with
/// only one thread a core, a few saves held up by the database's disk would hold up every other call behind them.
inline constexpr int ServingThreadsPerCore = 4;
/// A node on a core or two serves with no fewer: with four threads on one core, four calls waiting for the database
/// held up every other while the core stood idle, and such a node answered under two fifths of the calls that it did
/// with sixteen.
inline constexpr int LeastDefaultServingThreads = 16;
/// So that a few nodes' connections stay within what the server's cluster allows (scripts/pg_cluster.sh).
inline constexpr int MostDefaultServingThreads = 64;

/// The cores that the process may run on, which a share of the machine (taskset, a container's cpuset) narrows.
int UsableCores();

/// The threads that serve connections, as many as the calls a node answers at once; the store has a connection for
/// each. By default four for each core that the node may run on, within the least and the most.
int ServingThreads(const ServerSettings& settings);

/// A request whose body is this large at least (a cloud save or a backup: every other is smaller) is served apart from
/// the others, on the threads of BulkThreads, whose CPU the node gives to the other calls first. Validating and packing
/// a save near the limit of a megabyte costs milliseconds of a core; served beside the others on one core, saves of
/// 700 KB held every other call back by tens of milliseconds.
inline constexpr std::size_t BulkBodyBytes = 64 * 1024;
/// How much lower the bulk threads' scheduling priority is than the node's (a nice value, added to the node's own, up
/// to the lowest, 19): a call that wakes on a core where a save is being packed has the core at once, and a save takes
/// the time that the other calls leave.
inline constexpr int BulkNiceness = 10;

/// The threads that serve bulk requests: half as many as the serving threads, at least two. The store has a
/// connection for each of them too, so that a save's thread, which may wait for the core, never keeps a connection
/// from another call.
int BulkThreads(const ServerSettings& settings);

/// The connections that a node with this MaxConnections may hold under a limit of open files: below that limit by
/// what the node's database connections, logs and files need besides.
int ConnectionCap(int maxConnections, long long fileLimit);

/// Reads a settings file strictly. Throws DataError, naming the file, for anything it does not know.
ServerSettings LoadServerSettings(const std::string& path);

/// A port as an operator writes it: digits alone, 0 (any free port) to 65535; none for anything else.
std::optional<int> ParsePort(std::string_view text);

/// The clients that share one MaxConnectionsPerAddress: an IPv4 address alone, as is one mapped into IPv6; an IPv6
/// address with the rest of its /64, which a single host or home network is given whole.
std::string AddressGroup(std::string_view address);

/// True for 127.0.0.0/8, ::1 and "localhost".
bool IsLoopbackAddress(std::string_view address);

} // namespace brackwold
