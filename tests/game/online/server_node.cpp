/*
 * Runs a backend node inside the test's process and gives tests ways to wait for it. Requests pass
 * from the HTTP server through the optional front to the service. Down and Up remove and remake
 * the HTTP server alone, so the service and the front outlast an outage. The port is settled at
 * the first Up and held from then on, by the server or by a placeholder socket. The waits step the
 * game in slices and sleep between them, since the node answers in real time on other threads.
 */
#include "tests/game/online/server_node.h"

#include "backend/social/operator_inbox.h"
#include "backend/store/open_store.h"
#include "base/crypto/encoding.h"
#include "base/crypto/signature.h"
#include "base/files/disk_file_system.h"
#include "base/math/scalar.h"
#include "engine/assets/assets.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/app/time/i_time_provider.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/social/i_social_model.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace brackwold {

namespace fs = std::filesystem;

// The process id keeps test processes that run side by side apart. Within one process two living
// nodes need different names, as the second would delete the first one's folder.
ServerNode::ServerNode(Options options)
    : _workingFolder(fs::current_path()),
      _folder(fs::temp_directory_path() / fmt::format("brackwold-{}-{}", options.Name, getpid())) {
    fs::remove_all(_folder);
    fs::create_directories(_folder);
    fs::current_path(_folder);
    // Port 0 lets the system pick a free port. It is read back after the first Up, so that Url and
    // later starts use the same one.
    _settings.Port = 0;
    _settings.Threads = 2;
    // Lets the server and the placeholder socket of Down be bound to the port at the same time.
    _settings.SharesPort = true;
    _settings.Config.Database = options.Database;
    if (options.ServesBundles)
        _settings.Config.BundleFolder = Assets::Installed().Locate("baked/bundles").string();
    if (!options.StoreSigningKey.empty())
        _settings.Config.StoreReceiptKey = ToBase64(PublicKeyOf(options.StoreSigningKey));
    // The weeks of the game's own service (config/online/server.json).
    for (const auto& [key, bundle] : options.DefaultSchedules)
        _settings.Config.DefaultSchedules[key] = bundle;
    if (options.RunsLeagueEvents)
        _settings.Config.LeagueEvents = LeagueEventSchedule{.Epoch = DateTimeOffset(2026, 1, 5), .MinVersion = "0.1"};
    _service.emplace(_settings, _clock);
    if (options.Front)
        _front = options.Front(_service->Endpoint());
    // Runs even for a node that starts down, since only a started server yields the port that Down
    // then holds. The front must exist by now, because Up chooses between it and the bare service.
    Up();
    _settings.Port = _server->Port();
    if (!options.IsUp)
        Down();
}

ServerNode::~ServerNode() {
    if (_placeholder >= 0)
        ::close(_placeholder);
    // Torn down from the outside in: the server calls the front or the service, and the front
    // refers to the service, so each goes before what it uses.
    _server.reset();
    _front.reset();
    _service.reset();
    // The process leaves the folder before it is deleted, so that its working folder still exists
    // afterwards.
    fs::current_path(_workingFolder);
    fs::remove_all(_folder);
}

std::string ServerNode::Url() const {
    return fmt::format("http://127.0.0.1:{}", _settings.Port);
}

// While the node is down, a socket bound to its port but not listening holds the port, so that no other process can
// take it meanwhile, and a client that connects is refused as by a node that is gone. The node binds beside it.
void ServerNode::Down() {
    // A second Down in a row keeps the socket that already holds the port.
    if (_placeholder < 0) {
        _placeholder = ::socket(AF_INET, SOCK_STREAM, 0);
        const int on = 1;
        ::setsockopt(_placeholder, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_port = htons(static_cast<std::uint16_t>(_settings.Port));
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(_placeholder, reinterpret_cast<const sockaddr*>(&at), sizeof at) != 0)
            throw std::runtime_error(fmt::format("the node's port {} cannot be held while it is down", _settings.Port));
    }
    // The server goes only after the placeholder is bound, so the port is at no moment free for
    // another process.
    _server.reset();
}

void ServerNode::Up() {
    // The server starts before the placeholder closes, again so that the port is never free. The
    // -1 left behind lets the next Down make a new socket.
    _server.emplace(_front ? *_front : _service->Endpoint(), _settings);
    _server->Start();
    if (_placeholder >= 0)
        ::close(std::exchange(_placeholder, -1));
}

void ServerNode::Post(const std::string& json, const std::string& environment, std::optional<std::string> to) {
    DiskFileSystem folder(_folder);
    // Opens the node's database directly, not over HTTP, so a post does not depend on the node
    // being up. The message takes its time from the node's clock, and so follows MoveClock.
    const std::unique_ptr<IBackendStore> store = OpenBackendStore(_settings.Config.Database, folder, _clock, 1);
    OperatorInbox::Post(*store, {json, environment, std::move(to), [](int) { return true; }},
                        _clock.UtcNow().ToUnixTimeMilliseconds());
}

void ServerNode::WriteStore(const std::function<void(IStoreTransaction&)>& write) {
    DiskFileSystem folder(_folder);
    const std::unique_ptr<IBackendStore> store = OpenBackendStore(_settings.Config.Database, folder, _clock, 1);
    store->Write(write);
}

namespace {

/// The game's time goes in slices, and the wall clock's with it.
constexpr float Slice = 0.1F;
// Must stay as long as Slice, or WaitWithTheNode no longer gives the wall clock as much time as
// the game.
constexpr auto WallSlice = std::chrono::milliseconds(100);
/// What the game's time of a wait for the node is spread over at least.
constexpr std::chrono::microseconds WallPatience = std::chrono::seconds(5);

} // namespace

void ServerNodeGameTest::WaitForTheNode(const std::function<bool()>& condition, std::string_view what, float seconds) {
    // For 60 s this makes 600 slices with a pause of 5 s / 600, about 8.3 ms; for 2 s, 20 slices
    // of 250 ms. Past 500 s the floor of 1 ms applies and the wait takes longer than five seconds.
    // The time must round to at least one slice, as the pause is divided by their number.
    const int slices = RoundToInt(seconds / Slice);
    const auto pause = std::max<std::chrono::microseconds>(std::chrono::milliseconds(1), WallPatience / slices);
    for (int slice = 0; slice < slices; ++slice) {
        if (condition())
            return;
        std::this_thread::sleep_for(pause);
        Wait(Slice);
    }
    // The loop checks before each step, so what the last slice brought is looked at here.
    if (!condition())
        throw PlaytestFailure(fmt::format("waited {} s for {}. The screen shows:\n{}", seconds, what, Tree()));
}

void ServerNodeGameTest::WaitWithTheNode(float seconds) {
    // There is no early return: 5 s are 50 slices of 100 ms, and all of them pass.
    for (int slice = RoundToInt(seconds / Slice); slice > 0; --slice) {
        std::this_thread::sleep_for(WallSlice);
        Wait(Slice);
    }
}

bool ServerNodeGameTest::IsSignedIn() const {
    return Resolve<IAuthenticationService>().IsAuthenticated().Value();
}

void ServerNodeGameTest::WaitForTheSignIn() {
    // The social document is looked at only once the sign-in holds, and has to be initialized as
    // well.
    WaitForTheNode([&] { return IsSignedIn() && Resolve<ISocialModel>().Data().Value()->IsInitialized; },
                   "the sign-in");
}

std::string ServerNodeGameTest::Environment() const {
    return Resolve<IEnvironmentProvider>().IsDebugBuild() ? "development" : "production";
}

std::int64_t ServerNodeGameTest::Tomorrow() const {
    // Adds 86,400,000 ms to the later of the two clocks, so the result lies ahead of both even
    // when the game's time has run past the system's.
    return std::max(Resolve<ITimeProvider>().UtcNow(), SystemClock().UtcNow()).ToUnixTimeMilliseconds() +
           24LL * 3600 * 1000;
}

} // namespace brackwold
