#include "base/text/url.h"
#include "tests/backend/server/raw_web_sockets.h"
#include "tests/backend/server/test_node.h"
#include "tests/backend/support/test_stores.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdlib>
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
                    if (one->FirstStatus == 429)
                        refusedAtOnce.push_back(fmt::format("{} {}", what, id));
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

} // namespace
} // namespace brackwold
