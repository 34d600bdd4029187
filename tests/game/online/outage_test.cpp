#include "backend/server/http_server.h"
#include "backend/server/server_endpoint.h"
#include "base/time/system_clock.h"
#include "game/online/auth/i_authentication_service.h"
#include "tests/game/game_fixture.h"

#include <filesystem>
#include <optional>

#include <unistd.h>

namespace brackwold {
namespace {

namespace fs = std::filesystem;

/// A node of the shared server on SQLite, in a folder of its own that is the working folder while it lives, which can
/// go down and come back on its port as a server's outage would.
class OutageNode {
public:
    OutageNode() {
        fs::remove_all(_folder);
        fs::create_directories(_folder);
        fs::current_path(_folder);
        _settings.Port = 0;
        _settings.Threads = 2;
        _service.emplace(_settings, _clock);
        Up();
        _settings.Port = _server->Port();
    }
    ~OutageNode() {
        _server.reset();
        _service.reset();
        fs::current_path(_workingFolder);
        fs::remove_all(_folder);
    }
    OutageNode(const OutageNode&) = delete;
    OutageNode& operator=(const OutageNode&) = delete;

    std::string Url() const { return fmt::format("http://127.0.0.1:{}", _settings.Port); }
    void Down() { _server.reset(); }
    void Up() {
        _server.emplace(_service->Endpoint(), _settings);
        _server->Start();
    }

private:
    fs::path _workingFolder = fs::current_path();
    fs::path _folder = fs::temp_directory_path() / fmt::format("brackwold-outage-{}", getpid());
    SystemClock _clock;
    ServerSettings _settings;
    std::optional<ServerService> _service;
    std::optional<HttpServer> _server;
};

class OutageTest : protected OutageNode, public GameTest {
protected:
    OutageTest() : GameTest({.BackendUrl = Url()}) {}

    bool IsSignedIn() const { return Resolve<IAuthenticationService>().IsAuthenticated().Value(); }
};

// A server that cannot be reached is a condition of the network, not a fault: the game plays through it with the
// online panels open, and is back online when the server is, all without an error in its log.
TEST_F(OutageTest, ThePlayerPlaysThroughAnOutageOfTheServer) {
    Play("chapter 21 \n restart");
    WaitUntil([&] { return IsSignedIn(); }, "the sign-in");
    CloseOfferPopup();
    Down();
    for (const char* panel : {"leaderboardButton", "guildButton", "inboxButton", "settingsButton"}) {
        Tap(panel);
        Wait(20);
        Play("key back \n wait 2");
    }
    Up();
    Play("tap leaderboardButton \n wait 5 \n expect Resets in");
    EXPECT_TRUE(IsSignedIn());
}

} // namespace
} // namespace brackwold
