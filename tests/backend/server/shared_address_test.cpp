#include "base/text/url.h"
#include "tests/backend/server/raw_web_sockets.h"
#include "tests/backend/server/test_node.h"
#include "tests/backend/support/test_stores.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace brackwold {
namespace {

using namespace std::chrono_literals;
using namespace net_streams;
using Clock = std::chrono::steady_clock;

/// Every client of the test comes from here, as a carrier's gateway's do.
constexpr const char* Gateway = "127.0.6.1";

std::string SavePath(const std::string& userId) {
    return fmt::format("production/cloudSave/{}/Savegame", userId);
}

http::request<http::string_body> DatabaseRequest(std::string_view verb, const std::string& path,
                                                 const std::string& token, std::string body = "") {
    http::request<http::string_body> request(
        http::verb::post, fmt::format("{}?verb={}&path={}", Wire::Database, verb, EscapeUrl(path)), 11);
    request.set(http::field::authorization, "Bearer " + token);
    request.body() = std::move(body);
    return request;
}

std::string Save(const std::string& id, std::size_t bytes) {
    return fmt::format(R"({{"Metadata":{{"SavegameId":"{}","SavegameVersion":84,"ForceLoad":false}},)"
                       R"("SavegameJsonString":"{}"}})",
                       id, std::string(bytes, 's'));
}

/// A token of the same shape as a real one, in the letters that real ones are written in: each of its letters and
/// digits replaced by a random one of those.
std::string GuessLike(const std::string& real, const std::string& letters, std::mt19937& random) {
    std::string guess = real;
    for (char& c : guess)
        if (std::isalnum(static_cast<unsigned char>(c)))
            c = letters[std::uniform_int_distribution<std::size_t>(0, letters.size() - 1)(random)];
    return guess;
}

/// The letters and digits that the tokens are written in.
std::string LettersOf(const std::vector<SignInAnswer>& signedIn) {
    std::string letters;
    for (const SignInAnswer& answer : signedIn)
        for (const char c : answer.Token)
            if (std::isalnum(static_cast<unsigned char>(c)) && letters.find(c) == std::string::npos)
                letters += c;
    return letters;
}

/// The database's lookups of tokens so far, by its own statistics (which each of its processes adds to within a
/// second of its last use).
long long TokenLookups(const std::string& connection) {
    PGconn* db = PQconnectdb(connection.c_str());
    PGresult* result = PQexec(db, "SELECT COALESCE(idx_scan, 0) + COALESCE(seq_scan, 0) FROM pg_stat_user_tables "
                                  "WHERE relname = 'tokens'");
    long long lookups = -1;
    if (PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) == 1)
        lookups = std::stoll(PQgetvalue(result, 0, 0));
    else
        ADD_FAILURE() << PQerrorMessage(db);
    PQclear(result);
    PQfinish(db);
    return lookups;
}

/// A player's connection to a node from the gateway: it asks once more after each refusal for now, when the
/// refusal's Retry-After says, as the game's client does, for GivesUpAfter at most.
class PlayerConnection {
public:
    explicit PlayerConnection(int port) : _port(port) {}

    struct Asked {
        std::optional<http::response<http::string_body>> Answer;
        int FirstStatus = 0;
        Clock::duration Took{};
    };

    Asked Ask(const http::request<http::string_body>& request) {
        Asked asked;
        const auto start = Clock::now();
        for (int attempt = 0; Clock::now() - start < GivesUpAfter; ++attempt) {
            if (!_socket)
                _socket = ConnectFrom(_io, Gateway, _port);
            asked.Answer = AskOn(*_socket, request);
            if (!asked.Answer || !asked.Answer->keep_alive())
                _socket.reset();
            const int status = asked.Answer ? asked.Answer->result_int() : 0;
            if (attempt == 0)
                asked.FirstStatus = status;
            if (status != 429 && status != 503 && status != 0)
                break;
            const int wait =
                asked.Answer ? std::atoi(std::string((*asked.Answer)[http::field::retry_after]).c_str()) : 0;
            std::this_thread::sleep_for(std::chrono::seconds(std::max(wait, 1)));
        }
        asked.Took = Clock::now() - start;
        return asked;
    }

    static constexpr auto GivesUpAfter = 6s;

private:
    int _port;
    net::io_context _io;
    std::optional<tcp::socket> _socket;
};

// Players and a client that guesses tokens share one address (a carrier's gateway, a school), on a node of a cluster
// whose other node issued the players' tokens, so that the node serving them has never seen those tokens. The guesser
// keeps many connections, each sending a cloud save with a random token after a random wait, so that its requests
// come evenly rather than in waves. Each player saves and reads its save back meanwhile.
TEST(SharedAddressTest, PlayersAreNeverRefusedForTheGuessesOfAClientBehindTheirAddress) {
    const std::optional<std::string> cluster = PostgresServer();
    if (!cluster)
        GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
    const TestDatabase database(*cluster);
    Node issuing(database.Connection(), {});
    constexpr int Players = 6;
    std::vector<SignInAnswer> players;
    players.reserve(Players);
    for (int p = 0; p < Players; ++p)
        players.push_back(issuing.SignIn(fmt::format("{:02}{}", p, std::string(62, 'p'))));
    Node serving(database.Connection(), {});
    const int port = serving.Server->Port();
    const std::string letters = LettersOf(players);
    // The sign-ins' own lookups reach the database's statistics within a second.
    std::this_thread::sleep_for(1500ms);
    const long long lookupsBefore = TokenLookups(database.Connection());

    constexpr int GuessingConnections = 64;
    constexpr int MostWaitMs = 300;
    std::atomic<bool> guessing = true;
    std::atomic<int> guesses = 0;
    std::vector<std::thread> guessers;
    guessers.reserve(GuessingConnections);
    for (int c = 0; c < GuessingConnections; ++c)
        guessers.emplace_back([&, c] {
            std::mt19937 random(static_cast<std::mt19937::result_type>(c + 1));
            std::uniform_int_distribution<int> wait(0, MostWaitMs);
            net::io_context io;
            std::optional<tcp::socket> socket;
            const std::string body = Save("guess", 1024);
            while (guessing) {
                std::this_thread::sleep_for(std::chrono::milliseconds(wait(random)));
                if (!socket)
                    socket = ConnectFrom(io, Gateway, port);
                const std::string token = GuessLike(players[0].Token, letters, random);
                const auto answer = AskOn(*socket, DatabaseRequest("Set", SavePath("nobody"), token, body));
                if (!answer || !answer->keep_alive())
                    socket.reset();
                ++guesses;
            }
        });
    // Long enough for the guesses to have spent what any pace of the address's would allow at once.
    std::this_thread::sleep_for(1500ms);

    // Half of the players save as a new game does, half as a late one.
    constexpr auto Playing = 8s;
    std::mutex mutex;
    int asked = 0;
    std::vector<std::string> refusedAtOnce;
    std::vector<std::string> failures;
    Clock::duration slowest{};
    std::vector<std::thread> playing;
    playing.reserve(Players);
    for (int p = 0; p < Players; ++p)
        playing.emplace_back([&, p] {
            std::mt19937 random(static_cast<std::mt19937::result_type>(100 + p));
            std::uniform_int_distribution<int> pause(0, MostWaitMs);
            PlayerConnection connection(port);
            const SignInAnswer& player = players[static_cast<std::size_t>(p)];
            const std::size_t bytes = p % 2 == 0 ? 78 * 1024 : 700 * 1024;
            const auto end = Clock::now() + Playing;
            for (int round = 0; Clock::now() < end; ++round) {
                const std::string id = fmt::format("player-{}-round-{}", p, round);
                const PlayerConnection::Asked saved =
                    connection.Ask(DatabaseRequest("Set", SavePath(player.UserId), player.Token, Save(id, bytes)));
                const PlayerConnection::Asked read =
                    connection.Ask(DatabaseRequest("Get", SavePath(player.UserId), player.Token));
                const bool readBack = read.Answer && read.Answer->result_int() == 200 &&
                                      ParseRecord<DatabaseAnswer>(read.Answer->body(), Wire::Format)
                                              .Value.value_or("")
                                              .find(fmt::format(R"("SavegameId":"{}")", id)) != std::string::npos;
                const std::lock_guard lock(mutex);
                for (const auto& [what, one] : {std::pair{"save", &saved}, std::pair{"read", &read}}) {
                    ++asked;
                    slowest = std::max(slowest, one->Took);
                    // Refused for the guesses it would be 401 a second late (the tokens' allowance), or 429 or
                    // 503 (the address's or the node's room): anything but the call's own answer.
                    if (one->FirstStatus != 200)
                        refusedAtOnce.push_back(fmt::format("{} {}: {}", what, id, one->FirstStatus));
                }
                if (!saved.Answer || saved.Answer->result_int() != 200 || !readBack)
                    failures.push_back(fmt::format("{}: save {}, read {}", id,
                                                   saved.Answer ? saved.Answer->result_int() : 0,
                                                   read.Answer ? read.Answer->result_int() : 0));
                std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
            }
        });
    for (std::thread& player : playing)
        player.join();
    guessing = false;
    for (std::thread& guesser : guessers)
        guesser.join();

    EXPECT_GE(asked, 4 * Players) << "the players did too little to tell";
    EXPECT_GT(guesses, 4 * GuessingConnections) << "the guesser did too little to tell";
    EXPECT_TRUE(refusedAtOnce.empty()) << refusedAtOnce.size() << " of " << asked
                                       << " of the players' requests were refused at their first try, the first "
                                       << refusedAtOnce.front();
    EXPECT_TRUE(failures.empty()) << failures.size() << " rounds not saved and read back, the first "
                                  << failures.front();
    EXPECT_LT(slowest, 5s) << "the slowest of the players' requests took "
                           << std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count() << " ms";

    // The serving node looked up each player's token once (the bound leaves room for statistics that come late), and
    // none of the guesses.
    std::this_thread::sleep_for(1500ms);
    const long long lookups = TokenLookups(database.Connection()) - lookupsBefore;
    EXPECT_LE(lookups, 2 * Players + 8) << "the database looked up " << lookups << " tokens for " << guesses
                                        << " guesses and " << Players << " players";
}

/// A client behind the gateway that opens a new connection for each guess, as fast as it can: one cloud-save write
/// with the token that `token` gives, sent as the connection opens, which it leaves open until the node closes it or
/// Open newer ones of its own are open.
class Reconnecter {
public:
    Reconnecter(int port, std::function<std::string(std::mt19937&)> token, int threads = 2)
        : _port(port), _token(std::move(token)) {
        for (int t = 0; t < threads; ++t)
            _threads.emplace_back([this, t] { Run(t); });
    }
    Reconnecter(const Reconnecter&) = delete;
    Reconnecter& operator=(const Reconnecter&) = delete;
    ~Reconnecter() {
        _stop = true;
        for (std::thread& thread : _threads)
            thread.join();
    }

    int Connections() const { return _connections; }

    static constexpr std::size_t Open = 100;

private:
    void Run(int seed) {
        std::mt19937 random(static_cast<std::mt19937::result_type>(seed + 7));
        net::io_context io;
        std::deque<tcp::socket> open;
        while (!_stop) {
            beast::error_code error;
            tcp::socket socket = ConnectFrom(io, Gateway, _port);
            auto request = DatabaseRequest("Set", SavePath("nobody"), _token(random), Save("guess", 1024));
            request.set(http::field::host, "x");
            request.prepare_payload();
            http::write(socket, request, error);
            open.push_back(std::move(socket));
            if (open.size() > Open)
                open.pop_front();
            ++_connections;
        }
    }

    const int _port;
    const std::function<std::string(std::mt19937&)> _token;
    std::atomic<bool> _stop = false;
    std::atomic<int> _connections = 0;
    std::vector<std::thread> _threads;
};

/// The node's count of its open connections, asked from an address of its own.
long long OpenConnections(Node& node) {
    const std::string metrics = node.Send("GET", std::string(Wire::NodeMetrics), "").Body;
    const std::string series = "\nbrackwold_connections ";
    const std::size_t at = metrics.find(series);
    return at == std::string::npos ? -1 : std::atoll(metrics.c_str() + at + series.size());
}

// Players keep their connections, as the game does, behind the address of a client that opens a new one for each guess
// (one cloud-save write each): fewer players than the address's share, as many, and more. None of their connections is
// closed for the guesser's, none of their calls refused, and a player who connects anew meanwhile gets in at once. A
// guesser who puts a real token of its own on every connection keeps no more connections for it than any account may.
TEST(SharedAddressTest, PlayersWhoKeepTheirConnectionsBesideAClientThatConnectsAnewForEachGuessAreNeverClosed) {
    const std::optional<std::string> cluster = PostgresServer();
    if (!cluster)
        GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
    const TestDatabase database(*cluster);
    ServerSettings settings = Node::SettingsOf(database.Connection(), {});
    settings.MaxConnectionsPerAddress = 16;
    Node node(settings);
    const int port = node.Server->Port();
    const int share = settings.MaxConnectionsPerAddress;
    const SignInAnswer own = node.SignIn(std::string(64, 'g'));
    const SignInAnswer late = node.SignIn(std::string(64, 'l'));

    struct Case {
        int Players;
        bool OwnToken;
    };
    for (const Case& test : {Case{share - 1, false}, Case{share, false}, Case{share + 8, false}, Case{share, true}}) {
        SCOPED_TRACE(fmt::format("{} players beside a share of {}, {}", test.Players, share,
                                 test.OwnToken ? "the guesser's own token on each guess" : "random tokens"));
        std::vector<SignInAnswer> players;
        players.reserve(static_cast<std::size_t>(test.Players));
        for (int p = 0; p < test.Players; ++p)
            players.push_back(node.SignIn(fmt::format("{:02}{}", p, std::string(62, 'p'))));
        const std::string letters = LettersOf(players);
        // Each player's connection is open and has been served before the guesser begins, as a game's is.
        std::vector<std::unique_ptr<PlayerConnection>> connections;
        connections.reserve(players.size());
        for (const SignInAnswer& player : players) {
            connections.push_back(std::make_unique<PlayerConnection>(port));
            const PlayerConnection::Asked first =
                connections.back()->Ask(DatabaseRequest("Get", SavePath(player.UserId), player.Token));
            ASSERT_TRUE(first.Answer && first.Answer->result_int() == 200);
        }
        const Reconnecter guesser(port, [&](std::mt19937& random) {
            return test.OwnToken ? own.Token : GuessLike(players[0].Token, letters, random);
        });
        // Long enough for the guesses to have spent what any pace of the address's would allow at once.
        std::this_thread::sleep_for(1500ms);

        constexpr auto Playing = 3s;
        std::mutex mutex;
        int asked = 0;
        std::vector<std::string> refused;
        // A kept connection's call is answered at once; a new one's may first wait out the hold of the address's
        // refusals (a second, ended by a sweep of the next), at whose end its head is looked at: within seconds.
        Clock::duration slowestKept{};
        Clock::duration slowestNew{};
        const auto note = [&](const std::string& what, const PlayerConnection::Asked& one, bool isNew) {
            const std::lock_guard lock(mutex);
            ++asked;
            Clock::duration& slowest = isNew ? slowestNew : slowestKept;
            slowest = std::max(slowest, one.Took);
            // A kept connection is never closed nor its call refused; a new one gets in, at its first try or its next.
            if ((!isNew && one.FirstStatus != 200) || !one.Answer || one.Answer->result_int() != 200)
                refused.push_back(
                    fmt::format("{}: {}, then {}", what, one.FirstStatus, one.Answer ? one.Answer->result_int() : 0));
        };
        std::vector<std::thread> playing;
        playing.reserve(static_cast<std::size_t>(test.Players));
        for (int p = 0; p < test.Players; ++p)
            playing.emplace_back([&, p] {
                std::mt19937 random(static_cast<std::mt19937::result_type>(100 + p));
                std::uniform_int_distribution<int> pause(50, 300);
                const SignInAnswer& player = players[static_cast<std::size_t>(p)];
                const auto end = Clock::now() + Playing;
                for (int round = 0; Clock::now() < end; ++round) {
                    note(fmt::format("player {} round {}", p, round),
                         connections[static_cast<std::size_t>(p)]->Ask(DatabaseRequest(
                             "Set", SavePath(player.UserId), player.Token, Save(std::to_string(round), 4096))),
                         false);
                    std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
                }
            });
        // A player who connects anew meanwhile, as after a lost network.
        for (int round = 0; round < 4; ++round) {
            std::this_thread::sleep_for(Playing / 5);
            PlayerConnection fresh(port);
            note(fmt::format("a new connection, round {}", round),
                 fresh.Ask(DatabaseRequest("Set", SavePath(late.UserId), late.Token, Save("late", 4096))), true);
        }
        const long long open = OpenConnections(node);
        for (std::thread& player : playing)
            player.join();

        EXPECT_GT(guesser.Connections(), 5 * Reconnecter::Open) << "the guesser did too little to tell";
        EXPECT_GE(asked, 4 * test.Players) << "the players did too little to tell";
        EXPECT_TRUE(refused.empty()) << refused.size() << " of " << asked
                                     << " of the players' calls were closed or refused, the first " << refused.front();
        EXPECT_LT(slowestKept, 1s) << "the slowest of the players' calls took "
                                   << std::chrono::duration_cast<std::chrono::milliseconds>(slowestKept).count()
                                   << " ms";
        EXPECT_LT(slowestNew, 5s) << "the slowest call on a player's new connection took "
                                  << std::chrono::duration_cast<std::chrono::milliseconds>(slowestNew).count() << " ms";
        // The players' and the late one's, the address's share, and what one account may keep, with the metrics'.
        EXPECT_LE(open, test.Players + 1 + share + KeptConnectionsPerAccount + 1)
            << "connections open beside the guesser";
    }
}

} // namespace
} // namespace brackwold
