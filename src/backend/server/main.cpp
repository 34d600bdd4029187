/*
 * Runs the server program: main answers a request for help, hands a named command to its tool, and
 * otherwise serves as a node until a signal stops it. Serving reads the settings file, lays the
 * command line's values over it, blocks the stop signals, and only then builds the service and the
 * HTTP server in front of it. Errors travel as exceptions up to main, which prints them to stderr
 * and ends with a failure code.
 */
#include "backend/server/bench.h"
#include "backend/server/http_client.h"
#include "backend/server/http_server.h"
#include "backend/server/inbox_tool.h"
#include "backend/server/node_check.h"
#include "backend/server/server_endpoint.h"
#include "backend/server/server_log.h"
#include "backend/server/server_settings.h"
#include "backend/server/telemetry_tools.h"
#include "backend/server/token_key_tool.h"
#include "base/time/system_clock.h"

#include <charconv>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

// The allocator's settings, which it reads as the node starts: a thread of its own hands what the node has freed back
// to the system within seconds. Without it, the memory of a burst of cloud saves, or of the answers that a crowd of
// clients left unread, stayed with a node that went quiet, as the allocator returns freed pages only while it is asked
// for more.
extern "C" const char* const malloc_conf = "background_thread:true"; // NOLINT(readability-identifier-naming)

namespace brackwold {
namespace {

// A raw string, so its line breaks and indentation reach the terminal as they stand here. It is
// printed as an argument of "{}", never as a format itself, so braces in it would need no
// escaping.
constexpr std::string_view Usage = R"(Usage: brackwold-server --settings FILE [--port PORT] [--database-connections N]
       brackwold-server check --settings FILE
       brackwold-server bench --url URL... [--clients N] [--rate PER_SECOND] [--seconds S] [--threads N]
                              [--server-pid PID]... [--database-pid PID]... [--calls NAME,...]
                              [--p99-bound MS [--halvings N]] [--checkpoint CONNINFO] [--save-kb KB]
       brackwold-server bench --print-save
       brackwold-server inbox post FILE|list|expire ID (--settings FILE | --data-dir DIR)
                              [--to USERID] [--id ID] [--items IDS.json] [--environment production|development]
       brackwold-server events --settings FILE [--since DAY] [--until DAY] [--name NAME]
                              [--environment production|development]
       brackwold-server crashes (--settings FILE | --data-dir DIR) [--since DAY] [--until DAY]
                              [--environment production|development]
       brackwold-server token-key renew (--settings FILE | --data-dir DIR)

  --settings FILE  the node's settings: address, database, certificates, operators, limits, backups kept
  --port PORT      in place of the file's, so that nodes can share one file
  --database-connections N
                   in place of the file's DatabaseConnections, so that nodes can share one file and the database's
                   max_connections (scripts/serve.sh gives each node its share)
  check            says whether a node of this release can start on the settings and serve their database, and
                   changes nothing: it ends with 1, saying why, where the settings are refused, the database cannot be
                   reached, or a newer release migrated it; one that an earlier release served is migrated by the
                   node as it starts (scripts/serve.sh asks before it stops the nodes that serve)
  bench            plays many devices' calls against one node or several (a --url and a --server-pid for each, in
                   the same order; the devices are shared out, and each node has --threads connections) and prints
                   what it measured: the totals, each node's share, and the database's CPU a call of them all;
                   --calls makes only the calls it names (save, board, ...: an unknown name lists them), to hold
                   one kind's cost against scripts/pgbench.sh; --p99-bound finds the highest rate whose p99 stays
                   within so many milliseconds, in phases of --seconds, open first and then halving the span
                   --halvings times (5); --checkpoint has the PostgreSQL database that CONNINFO names write a
                   checkpoint before the run and before each phase, so that each begins at the same point of its
                   checkpoints; --save-kb makes each cloud save that large, with more items owned; a device makes
                   no more calls a minute than a node lets an account make, and a run short of devices says so;
                   with --print-save it prints the cloud save that its devices write, and nothing else
  inbox            posts, lists and expires the operators' messages: global ones, or a player's with --to, on the
                   shared database of the settings or in a game's data folder; a message with items needs --items,
                   the ids that the game knows (playtest item-ids writes them)
  events           the games' analytics events by name and UTC day (of one name with --name), sessions and players
                   by day, and how many players reached each step of the tutorial and the first chapters; games send
                   them to a shared server alone
  crashes          the games' crash reports by signature, with counts, first and last seen, builds and the newest
                   stack; --since and --until take days, as 2026-12-31, both included
  token-key renew  keeps a new random key of the tokens' tags in the database of the settings (or a game's data
                   folder), for an operator who fears that the one kept was read: each node takes it within 5 s, and
                   each player signs in again once

A node prints "listening on URL" once it serves, and stops on SIGINT or SIGTERM.
)";

/// Blocks the signals in every thread, so that the main thread alone waits for them.
sigset_t StopSignals() {
    // A thread inherits the signal mask of the one that creates it, so this must run before the
    // first other thread starts. One started earlier would still take SIGINT or SIGTERM with the
    // default action, which ends the process without the orderly stop.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

/// A count from 1, as an operator writes it: digits alone.
std::optional<int> ParseCount(std::string_view text) {
    int count = 0;
    const char* end = text.data() + text.size();
    const auto [stopped, error] = std::from_chars(text.data(), end, count);
    // The empty check comes first because front() needs a character. "12" gives 12; "12x" stops
    // before the end, "99999999999" is out of an int's range, and "0" is below 1, so those three
    // give none.
    if (text.empty() || text.front() == '-' || error != std::errc() || stopped != end || count < 1)
        return std::nullopt;
    return count;
}

/// The settings file, with what the command line gives in place of its values.
ServerSettings ReadNodeSettings(int count, char** arguments) {
    std::string settingsPath;
    // Optional, so that a port of 0 given on the command line can be told from no port given.
    std::optional<int> port;
    std::optional<int> databaseConnections;
    for (int i = 1; i < count; ++i) {
        const std::string_view argument = arguments[i];
        const bool known = argument == "--settings" || argument == "--port" || argument == "--database-connections";
        if (!known)
            throw std::invalid_argument(fmt::format("unknown argument {}", argument));
        // Each option takes the argument after it, whatever that looks like: "--settings --port"
        // reads a file named "--port".
        if (i + 1 >= count)
            throw std::invalid_argument(fmt::format("{} needs a value", argument));
        // Steps over the value, so that the loop goes on at the next option. In "--settings a.json
        // --port 0" the option at 1 takes the value at 2, and the loop's own step leads to 3. An
        // option given twice keeps its last value.
        const std::string_view value = arguments[++i];
        if (argument == "--settings") {
            settingsPath = value;
        } else if (argument == "--port") {
            port = ParsePort(value);
            if (!port)
                throw std::invalid_argument(fmt::format("--port takes a number from 0 to 65535, not {}", value));
        } else {
            // The check of known names above leaves only --database-connections for this branch.
            databaseConnections = ParseCount(value);
            if (!databaseConnections)
                throw std::invalid_argument(
                    fmt::format("--database-connections takes a count of connections from 1, not {}", value));
        }
    }
    // An empty path counts as none, so --settings "" ends here too.
    if (settingsPath.empty())
        throw std::invalid_argument("--settings is missing");
    // The file is read once all arguments have parsed, so a mistyped option is reported before any
    // fault of the file, and the overrides win wherever they stand among the options.
    ServerSettings settings = LoadServerSettings(settingsPath);
    if (port)
        settings.Port = *port;
    if (databaseConnections)
        settings.DatabaseConnections = *databaseConnections;
    return settings;
}

int Serve(int count, char** arguments) {
    const ServerSettings settings = ReadNodeSettings(count, arguments);
    // Comes before the service, whose constructor starts threads. A signal that arrives while the
    // node is still starting stays pending until sigwait below takes it, so the node finishes its
    // start and then stops.
    const sigset_t signals = StopSignals();
    const ServerLogRedirect log;
    const SystemClock clock;
    // The order of these locals matters, as they are destroyed in reverse: the service keeps a
    // reference to the clock, and the server's callbacks keep one to the service, so each must
    // outlive what is declared after it. The constructor also runs the jobs that are due and
    // throws when the node cannot start, before anything listens.
    ServerService service(settings, clock);
    HttpServer server(service.Endpoint(), settings, [&service] { return service.RemoteValues(); }, {},
                      {.Ready = [&service] { return service.Ready(); },
                       .Store = [&service] { return service.StoreCounts(); },
                       .ListenersLag = [&service] { return service.ListenersLagSeconds(); },
                       .Telemetry = [&service] { return service.TelemetryTaken(); },
                       .TokenKey = [&service] { return service.TokenKeyChanges(); }});
    server.Start();
    // Built after Start and with the server's own port, not the settings', since a port of 0 by
    // custom leaves the choice to the system. The scheme follows from whether a certificate is
    // set.
    const BackendUrl url{
        .Tls = !settings.Certificate.empty(), .Host = settings.Address, .Port = std::to_string(server.Port())};
    fmt::print("listening on {}\n", url.Text());
    // Standard output is buffered in full when it goes to a pipe or file, so without the flush a
    // script waiting for this line might not see it while the node runs.
    std::fflush(stdout);
    int signal = 0;
    // The main thread sleeps here for as long as the node serves. sigwait takes signals that are
    // blocked, which StopSignals has seen to, and removes the one it returns, so no handler is
    // needed.
    sigwait(&signals, &signal);
    ServerLog("stopping on signal {}", signal);
    // Stops the server while the service that its callbacks use still exists; the service's
    // destructor then joins its threads as this function returns.
    server.Stop();
    return EXIT_SUCCESS;
}

} // namespace
} // namespace brackwold

int main(int count, char** arguments) {
    try {
        // Wherever it stands, as after a command's name.
        for (int i = 1; i < count; ++i)
            if (std::string_view(arguments[i]) == "--help" || std::string_view(arguments[i]) == "-h") {
                // Help wins over everything else, even where the word stands as an option's value,
                // and ends with success without reading any settings.
                fmt::print("{}", brackwold::Usage);
                return EXIT_SUCCESS;
            }
        // A command counts only as the first argument: "--settings check" names a file. Passing
        // count - 1 and arguments + 1 puts the command's name where the program's stood, so "check
        // --settings a.json" arrives as three arguments and the tool's loop from 1 begins at
        // --settings.
        if (count > 1 && std::string_view(arguments[1]) == "check")
            return brackwold::RunNodeCheck(count - 1, arguments + 1);
        if (count > 1 && std::string_view(arguments[1]) == "bench")
            return brackwold::RunBench(count - 1, arguments + 1);
        if (count > 1 && std::string_view(arguments[1]) == "inbox")
            return brackwold::RunInboxTool(count - 1, arguments + 1);
        if (count > 1 && std::string_view(arguments[1]) == "events")
            return brackwold::RunEventsTool(count - 1, arguments + 1);
        if (count > 1 && std::string_view(arguments[1]) == "crashes")
            return brackwold::RunCrashesTool(count - 1, arguments + 1);
        if (count > 1 && std::string_view(arguments[1]) == "token-key")
            return brackwold::RunTokenKeyTool(count - 1, arguments + 1);
        // Whatever is no command goes to the node's own parsing: a mistyped one is refused there
        // as an unknown argument, and no arguments at all as missing --settings.
        return brackwold::Serve(count, arguments);
    } catch (const std::invalid_argument& error) {
        // Must stand before the handler of std::exception, its base class, which would otherwise
        // take these errors too and leave out the hint at --help.
        fmt::print(stderr, "brackwold-server: {}; see --help\n", error.what());
    } catch (const std::exception& error) {
        fmt::print(stderr, "brackwold-server: {}\n", error.what());
    }
    // Reached only from the two handlers, as each path through the try block returns.
    return EXIT_FAILURE;
}
