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
    /// keeps it below the process's file limit (ConnectionCap), and its WebSockets below it (WebSocketCap).
    int MaxConnections = 20000;
    /// Open connections from one client address beyond this are closed as they come. A game holds two; many players
    /// may share one address behind a carrier's gateway. IPv6 clients count by their /64 (AddressGroup).
    int MaxConnectionsPerAddress = 256;
    /// Connections of one client address that may be closed each second to let its next in once it holds
    /// MaxConnectionsPerAddress, and its whole share at once; past that allowance its next are held unread for a delay
    /// and closed (HeldRefusals), so that an address that connects again and again costs the node no more than its
    /// players do. A close costs the node some tens of microseconds; a gateway's players have their waiting connections
    /// closed for each other's about as often as they call.
    int AddressClosesPerSecond = 256;
    /// Requests of one client address whose tokens name no account (401) that the node answers at once each second,
    /// and eight seconds of them at once; past that allowance the address's requests with a token that the service
    /// did not issue are answered 401 unread, each RefusalDelay late, so that a guesser sends few. A guessed token
    /// costs no read of the database in any case (TokenSeal), and a real token is never refused for the allowance: one
    /// that has not named an account on this node lately is looked up RefusalDelay late instead, so that ended tokens
    /// kept by the thousand cost a read a moment on each connection (ServerRoutes::DefersLookup). A device whose token
    /// lapsed is refused once and signs in again, which needs no token.
    int AddressUnknownTokensPerSecond = 16;
    /// A WebSocket that holds no listener for this long, from its upgrade or since its last listener ended, is closed.
    /// A game sends its listeners as soon as it is connected.
    int ListenerWaitSeconds = 30;
    /// A WebSocket that has sent nothing for half of this is pinged; one that sends nothing, the ping's answer
    /// included, for the whole of it is closed. A game's client pings a node that has been silent for 30 s.
    int ListenSilenceSeconds = 60;
    /// WebSockets with listeners that one account may hold on the node, and listeners on them all together; a
    /// listener beyond either is refused ResourceExhausted. A game holds some fifteen listeners on one WebSocket, and a
    /// player a device or two. Listeners that carry no sign-in count only under the connection's own bound.
    int MaxWebSocketsPerAccount = 8;
    int MaxListenersPerAccount = 128;
    /// What the bodies of the requests under way may take of the node's memory together, in megabytes: each holds what
    /// has come of it and grows as more comes (ByteBudget), and one that finds no room takes it from a body that has
    /// done less for its time, or is answered Unavailable for now. A cloud save of the game's is some 70 KB, and even
    /// of a full megabyte 256 are under way at once.
    int MaxBodyMegabytes = 256;
    /// What the answers that the node has yet to write may take of its memory together, in megabytes: an answer that
    /// its client's socket may not take at once holds its size until its client has read it (ByteBudget), and one
    /// beyond is answered Unavailable for now. A late game's cloud save is some 80 KB, and even of a full megabyte 256
    /// are read at once.
    int MaxAnswerMegabytes = 256;
    /// The most connections that the node's store holds to the database, shared by the threads that serve calls, the
    /// bulk threads and the node's own work (StoreConnections); its change channel takes ChannelConnections more.
    /// The nodes of one database together must stay below its max_connections: a node that meets a full database
    /// does not start, or answers Unavailable until a connection is free. A thread that finds none free waits for one.
    int DatabaseConnections = 32;
    /// How long a call waits for the database at most, its wait for a free connection included, before it is answered
    /// Unavailable as in an outage: a database that takes the node's bytes and answers nothing (a frozen machine, a
    /// stalled disk, a network that drops without a reset) would otherwise hold the call until it runs again. Below
    /// the game's own wait for a call, 15 s, so that it hears of the outage; above the slowest statement's time.
    int DatabaseAnswerSeconds = 5;
    /// What the service decides: its database, operators, limits, backups kept, release and remote values.
    ServerConfig Config;
    /// Binds with SO_REUSEPORT, so that a socket of the same user can hold the port while the node is down and hand
    /// it back: for a test's node that goes down and comes back where it was. Not in the file.
    bool SharesPort = false;
    RECORD(ServerSettings, Address, Port, Threads, Certificate, PrivateKey, MaxConnections, MaxConnectionsPerAddress,
           AddressClosesPerSecond, AddressUnknownTokensPerSecond, ListenerWaitSeconds, ListenSilenceSeconds,
           MaxWebSocketsPerAccount, MaxListenersPerAccount, MaxBodyMegabytes, MaxAnswerMegabytes, DatabaseConnections,
           DatabaseAnswerSeconds, Config);
};

/// How many connections one account may keep beyond its address's MaxConnectionsPerAddress, once a call on each was
/// served with its token: a game keeps one for each of its four network threads, and a player has a device or two. So
/// the players behind a gateway keep theirs however many connections others there open, while one who puts their own
/// token on every connection gains no more than this.
inline constexpr int KeptConnectionsPerAccount = 8;

/// A thread serves a call to its end, waiting out the database's round trips, a cloud save's commit among them: with
/// only one thread a core, a few saves held up by the database's disk would hold up every other call behind them.
inline constexpr int ServingThreadsPerCore = 4;
/// A node on a core or two serves with no fewer: with four threads on one core, four calls waiting for the database
/// held up every other while the core stood idle, and such a node answered under two fifths of the calls that it did
/// with sixteen.
inline constexpr int LeastDefaultServingThreads = 16;
/// A node on many cores serves with no more: past that, calls wait for the database, not for a thread.
inline constexpr int MostDefaultServingThreads = 64;
/// The connections of the store's change channel, besides its pool: one that listens and one that announces.
inline constexpr int ChannelConnections = 2;

/// The cores that the process may run on, which a share of the machine (taskset, a container's cpuset) narrows.
int UsableCores();

/// The threads that serve connections, as many as the calls a node answers at once; the store has a connection for
/// each, up to DatabaseConnections. By default four for each core that the node may run on, within the least and the
/// most.
int ServingThreads(const ServerSettings& settings);

/// A request whose body is at least this large, half of the largest that the node takes (a cloud save near its limit,
/// or a backup; the game's own saves are a tenth of that), is served apart from the others, on the threads of
/// BulkThreads. Validating and packing a save near the limit of a megabyte costs milliseconds of a core: served on the
/// threads that serve every call, saves of 700 KB took all of them at once, and every other call waited its turn behind
/// them by tens of milliseconds. The game's ordinary saves stay with the other calls, which answer them sooner.
std::size_t BulkBodyBytes(const ServerSettings& settings);

/// What one account's bodies under way may take, in bytes: a player has a device or two, each sending a save of
/// the largest that the node takes at most with its calls beside, so three of those bodies; far below a player's
/// reach, and a small part of MaxBodyMegabytes.
std::size_t AccountBodyBytes(const ServerSettings& settings);
/// What the answers that the node has yet to write to one account may take, in bytes: a player has a device or two,
/// each reading a cloud save of the largest that the node takes at most with a call's answer beside, and a save's
/// answer is its value quoted once more, a fifth larger; four of the largest saves hold that with room to spare.
std::size_t AccountAnswerBytes(const ServerSettings& settings);

/// How many of its own connections an address may have closed for its next at once: its share, or a second of its
/// allowance where that is more.
double AddressClosesBurst(const ServerSettings& settings);
/// How many lookups of tokens that name nobody an address may cost at once: eight seconds of its allowance, so that the
/// players behind one gateway whose tokens lapsed together each learn so.
double AddressUnknownTokensBurst(const ServerSettings& settings);

/// The threads that serve bulk requests: half as many as the cores that the node may run on, and no more than half its
/// serving threads, but two at least, so that one that waits for the database leaves another packing. They run at the
/// node's own priority, as the others do: what bounds the core that a flood of near-limit saves takes from the calls is
/// how few of them are packed at once. A lower priority gave their core to every other process on the machine too,
/// and saves served so fell to half their rate beside any busy program. The store has a connection for each of these
/// threads as well, up to DatabaseConnections, so that a save need not wait for a connection that a call holds, nor a
/// call for one that a save holds.
int BulkThreads(const ServerSettings& settings);

/// The connections of the store's pool: one for each thread that works on the database (the serving and bulk threads,
/// and three for the node's poller, jobs and readiness probe), up to DatabaseConnections. Beyond what the database
/// runs at once, more connections only queue there: a node on 15 cores would otherwise hold 70.
int StoreConnections(const ServerSettings& settings);

/// The connections that a node with these settings may hold under a limit of open files: below that limit by what the
/// node's database connections, logs and files need besides.
int ConnectionCap(const ServerSettings& settings, long long fileLimit);

/// The connections refused for their address's allowance that a node with this limit of open files holds for their
/// delay (HeldRefusals): a quarter of the files that ConnectionCap keeps for the node's own besides.
std::size_t HeldRefusalsCap(long long fileLimit);

/// The WebSockets that a node with this cap of connections may hold: all but a tenth of them (one at least), which
/// stay for calls. A player's only WebSocket never goes to make room, so WebSockets that held every connection would
/// leave no room for a call, nor for the operators' /health, /ready and /metrics. A connection that waits for its next
/// request makes room for a new one, so the calls of a node full of WebSockets go through that tenth, connected anew
/// more often; a game holds one connection of each kind.
int WebSocketCap(int connectionCap);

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
