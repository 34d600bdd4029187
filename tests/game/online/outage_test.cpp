#include "backend/server/http_server.h"
#include "backend/server/server_endpoint.h"
#include "backend/social/operator_inbox.h"
#include "backend/store/open_store.h"
#include "base/files/disk_file_system.h"
#include "base/time/system_clock.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/app/time/i_time_provider.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/cloud_save/i_cloud_save_service.h"
#include "game/online/i_server_time_provider.h"
#include "game/online/inbox/i_inbox_model.h"
#include "tests/game/game_fixture.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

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
    /// Posts a global message for every player, as the operators' tool does into the server's database.
    void PostGlobalMessage(std::string_view environment, std::string_view headline, std::int64_t expiry) {
        DiskFileSystem folder(_folder);
        const std::unique_ptr<IBackendStore> store = OpenBackendStore("", folder, _clock, 1);
        OperatorInbox::Post(
            *store,
            {fmt::format(R"({{"type":200,"headline":"{}","expirationTimestamp":{}}})", headline, expiry),
             std::string(environment), std::nullopt, nullptr},
            _clock.UtcNow().ToUnixTimeMilliseconds());
    }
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

/// The server is down when the game starts, as on a train between stations.
class DownAtLaunch : protected OutageNode {
protected:
    DownAtLaunch() { Down(); }
};

class ReconnectTest : protected DownAtLaunch, public GameTest {
protected:
    ReconnectTest() : GameTest({.BackendUrl = Url()}) {}

    IAuthenticationService& Authentication() const { return Resolve<IAuthenticationService>(); }
    bool IsSignedIn() const { return Authentication().IsAuthenticated().Value(); }

    /// The node answers on threads of its own, in real time, while the game's frames run as fast as they can: on a
    /// loaded machine an answer can take longer than many seconds of frames. So the game's seconds are spread over at
    /// least five seconds of the wall clock.
    void WaitForTheNode(const std::function<bool()>& condition, std::string_view what, float seconds) {
        constexpr float Slice = 0.1F;
        const int slices = RoundToInt(seconds / Slice);
        const auto pause = std::max<std::chrono::microseconds>(std::chrono::milliseconds(1),
                                                               std::chrono::microseconds(5'000'000) / slices);
        for (int slice = 0; slice < slices && !condition(); ++slice) {
            std::this_thread::sleep_for(pause);
            Wait(Slice);
        }
        WaitUntil(condition, what, Slice);
    }
};

// Without a restart or a tap: the game keeps trying in the background, and once it is in, the features that wait for
// the sign-in start as after a launch with the server up. The outage is told once, however often the game tries.
TEST_F(ReconnectTest, TheGameSignsInByItselfOnceTheServerIsBack) {
    Play("chapter 5 \n wait 200");
    ASSERT_FALSE(IsSignedIn());
    Play("tap settingsButton \n expect Cloud save: Disabled \n wait 1 \n key back");
    const std::int64_t inADay = Resolve<ITimeProvider>().UtcNow().ToUnixTimeMilliseconds() + 24 * 3600 * 1000LL;
    PostGlobalMessage(
        Resolve<IEnvironmentProvider>().IsDebugBuild() ? "development" : "production", "Welcome back",
        std::max<std::int64_t>(inADay, SystemClock().UtcNow().ToUnixTimeMilliseconds() + 24 * 3600 * 1000LL));
    const auto& serverTime = Resolve<IServerTimeProvider>().LastReceivedTime();
    const DateTimeOffset before = serverTime.Value();
    Up();
    WaitForTheNode([&] { return IsSignedIn(); }, "the sign-in", 180);
    // The server's settings, which hold its clock and the league's dates.
    WaitForTheNode([&] { return serverTime.Value() != before; }, "the server's time", 600);
    EXPECT_EQ(Authentication().AuthenticationState().Value(), AuthenticationStateType::Logged);
    const auto& inbox = Resolve<IInboxModel>().Messages();
    WaitForTheNode(
        [&] {
            return inbox.Value() && std::ranges::any_of(*inbox.Value(), [](const InboxEntry& entry) {
                       return entry.Message.Headline == "Welcome back";
                   });
        },
        "the message in the inbox", 600);
    // And the savegame goes to the account's cloud save.
    std::optional<CloudSaveMetadataDto> saved;
    for (int tries = 0; !saved && tries < 20; ++tries) {
        Task<std::optional<CloudSaveMetadataDto>> read =
            Resolve<ICloudSaveService>().RetrieveCloudSaveMetadata(CancellationToken());
        WaitUntil([&] { return read.IsCompleted(); }, "the cloud's savegame");
        saved = read.Result();
        Wait(5);
    }
    EXPECT_TRUE(saved) << "no cloud save";
    // The first failure and what it meant, once.
    const auto told = std::ranges::count_if(
        TakeWarnings(), [](const std::string& line) { return line.starts_with("[CloudAuthService]"); });
    EXPECT_EQ(told, 2);
}

// After minutes of failures the next try is far off, but a player who comes back to the game is signed in at once.
TEST_F(ReconnectTest, ComingBackToTheGameTriesAtOnce) {
    Play("chapter 5 \n wait 240");
    ASSERT_FALSE(IsSignedIn());
    Up();
    Play("background \n wait 1 \n foreground");
    WaitForTheNode([&] { return IsSignedIn(); }, "the sign-in", 5);
}

// A player who signed out in the settings stays out, whatever the server does meanwhile and across a launch.
TEST_F(OutageTest, ThePlayersOwnSignOutIsKept) {
    Play("chapter 5 \n restart");
    WaitUntil([&] { return IsSignedIn(); }, "the sign-in");
    CloseOfferPopup();
    Play("tap settingsButton \n tap logoutButton \n expect Cloud save: Disabled \n wait 1 \n key back");
    Down();
    Restart();
    Play("wait 20");
    Up();
    Play("wait 180 \n background \n wait 1 \n foreground \n wait 5");
    EXPECT_FALSE(IsSignedIn());
    EXPECT_EQ(Resolve<IAuthenticationService>().AuthenticationState().Value(), AuthenticationStateType::NotLogged);
}

} // namespace
} // namespace brackwold
