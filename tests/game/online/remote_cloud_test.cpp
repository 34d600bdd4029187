#include "backend/server/http_server.h"
#include "base/frame/frame_loop.h"
#include "base/inject/container.h"
#include "base/log/log.h"
#include "game/online/cloud/remote_cloud_sdk_service.h"
#include "tests/backend/server/memory_endpoint.h"

#include <thread>

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace brackwold {
namespace {

struct SilentCrashReports final : ICrashReportClient {
    void SetUserId(std::string) override {}
    void Log(std::string) override {}
    void RecordException(std::string, std::string) override {}
};

/// The game's remote clients against a real node on loopback, with the frames stepped by the test.
class RemoteCloudTest : public testing::Test {
protected:
    RemoteCloudTest() {
        ServerSettings settings;
        settings.Port = 0;
        settings.Threads = 2;
        _server.emplace(_endpoint, settings);
        _server->Start();
        _scope->BindInterfacesToInstance<ICrashReportClient>(_crashReports);
        _scope->BindInterfacesAsSingleTo<RemoteCloudSdkService>(fmt::format("http://127.0.0.1:{}", _server->Port()));
        _cloud = &_scope->Resolve<RemoteCloudSdkService>();
    }
    ~RemoteCloudTest() override {
        if (_scope)
            _scope->Dispose();
    }

    /// The game quits: its scope ends, with whatever its clients still have under way.
    void Quit() {
        _scope->Dispose();
        _scope.reset();
        _cloud = nullptr;
        _loop.Step();
    }

    /// Steps frames until the task ends; it never ends in the frame of its call.
    template <typename T>
    T Await(Task<T> task) {
        EXPECT_FALSE(task.IsCompleted());
        for (int i = 0; i < 500 && !task.IsCompleted(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            _loop.Step();
        }
        return task.Result();
    }

    void StepUntil(const std::function<bool()>& condition) {
        for (int i = 0; i < 500 && !condition(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            _loop.Step();
        }
    }

    /// What the quit gave up, it says.
    LogCapture _log;
    FrameLoop _loop;
    MemoryEndpoint _endpoint;
    std::optional<HttpServer> _server;
    SilentCrashReports _crashReports;
    std::optional<Container> _scope{std::in_place};
    RemoteCloudSdkService* _cloud = nullptr;
};

TEST_F(RemoteCloudTest, SignsInThenCallsAndWritesAsThatAccount) {
    try {
        Await(_cloud->Get("production/x"));
        ADD_FAILURE() << "a read without sign-in was answered";
    } catch (const CloudError& error) {
        EXPECT_EQ(error.Status, CallableStatusCode::Unauthenticated);
    }

    const CloudUser user = Await(_cloud->SignIn({.Provider = "device", .Secret = "s1"}));
    EXPECT_EQ(user.UserId, "u-s1");
    ASSERT_TRUE(_cloud->CurrentUser());

    EXPECT_EQ(Await(_cloud->Call("echo", "{\"version\":1}")), "{\"version\":1}");
    Await(_cloud->Set("production/cloudSave/u-s1/Savegame", "{\"Metadata\":{}}"));
    EXPECT_EQ(Await(_cloud->Get("production/cloudSave/u-s1/Savegame")), "{\"Metadata\":{}}");
    Await(_cloud->Remove("production/cloudSave/u-s1/Savegame"));
    EXPECT_EQ(Await(_cloud->Get("production/cloudSave/u-s1/Savegame")), std::nullopt);

    try {
        Await(_cloud->Call("no-such", "{}"));
        ADD_FAILURE() << "an unknown function was answered";
    } catch (const FunctionsError& error) {
        EXPECT_EQ(error.Code, CallableStatusCode::NotFound);
    }
    try {
        Await(_cloud->Link({.Provider = "device", .Secret = "s2"}));
        ADD_FAILURE() << "a taken credential was linked";
    } catch (const CloudError& error) {
        EXPECT_EQ(error.AccountCode, 10);
    }
}

TEST_F(RemoteCloudTest, AListenerHearsOnLaterFramesAndEndsWhenDisposed) {
    Await(_cloud->SignIn({.Provider = "device", .Secret = "s1"}));
    std::vector<std::optional<std::string>> values;
    const Disposable listener = _cloud->Listen(
        "production/account-deletion/queue/u-s1",
        [&](const std::optional<std::string>& json) { values.push_back(json); },
        [](const CloudError&) { ADD_FAILURE() << "the listener failed"; });
    EXPECT_TRUE(values.empty()) << "the first value came in the frame of the call";
    StepUntil([&] { return values.size() == 1; });
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0], std::nullopt);

    Await(_cloud->Set("production/account-deletion/queue/u-s1", "{\"Days\":30}"));
    StepUntil([&] { return values.size() == 2; });
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[1], "{\"Days\":30}");

    listener.Dispose();
    StepUntil([&] { return _endpoint.ListenerCount() == 0; });
    EXPECT_EQ(_endpoint.ListenerCount(), 0u);
}

TEST_F(RemoteCloudTest, ATokenThatTheServerEndedEndsTheSessionOnce) {
    int ended = 0;
    const Disposable watching = _cloud->SessionEnded().Subscribe([&] { ++ended; });
    // Without a sign-in there is no session to end.
    EXPECT_THROW(Await(_cloud->Call("echo", "{}")), FunctionsError);
    EXPECT_EQ(ended, 0);

    Await(_cloud->SignIn({.Provider = "device", .Secret = "s1"}));
    // Signed out on another node, as the account's other launches may do.
    _endpoint.SignOut("t-1");
    try {
        Await(_cloud->Call("echo", "{}"));
        ADD_FAILURE() << "a call on an ended token was answered";
    } catch (const FunctionsError& error) {
        EXPECT_EQ(error.Code, CallableStatusCode::Unauthenticated);
    }
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(_cloud->CurrentUser());

    Await(_cloud->SignIn({.Provider = "device", .Secret = "s1"}));
    EXPECT_EQ(Await(_cloud->Call("echo", "{}")), "{}");
    EXPECT_EQ(ended, 1);
}

// A sign-out that the node cannot take for now, as while its database restarts, goes again until the node has heard
// it: the sign-in then ends on the node too, and does not live on there until it expires.
TEST_F(RemoteCloudTest, ASignOutThatMeetsAnOutageIsSentAgainUntilTheNodeHearsIt) {
    Await(_cloud->SignIn({.Provider = "device", .Secret = "s1"}));
    ASSERT_TRUE(_endpoint.HoldsToken("t-1"));
    _endpoint.RefuseSignOuts(2);
    _cloud->SignOut();
    EXPECT_FALSE(_cloud->CurrentUser()) << "the device signs out at once";
    for (int i = 0; i < 2000 && _endpoint.HoldsToken("t-1"); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        _loop.Step();
    }
    EXPECT_FALSE(_endpoint.HoldsToken("t-1"));
}

/// A node that has stopped, as one held by a debugger or a machine that is swapping: the system still takes its
/// connections, but nothing reads them or answers.
class StoppedNode {
public:
    StoppedNode() : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        EXPECT_EQ(bind(_socket, reinterpret_cast<sockaddr*>(&address), length), 0);
        EXPECT_EQ(listen(_socket, 16), 0);
        EXPECT_EQ(getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length), 0);
        _port = ntohs(address.sin_port);
    }
    ~StoppedNode() { close(_socket); }
    StoppedNode(const StoppedNode&) = delete;
    StoppedNode& operator=(const StoppedNode&) = delete;

    std::string Url() const { return fmt::format("http://127.0.0.1:{}", _port); }

private:
    int _socket;
    int _port = 0;
};

// A player who quits while the node keeps the game's calls and its listener waiting is not kept waiting in turn: the
// game ends within a moment, and not when the requests give up.
TEST(RemoteCloudStopTest, TheGameQuitsWithinAMomentWhileANodeKeepsItsCallsWaiting) {
    const LogCapture log;
    const StoppedNode node;
    FrameLoop loop;
    SilentCrashReports crashReports;
    std::optional<Container> scope(std::in_place);
    scope->BindInterfacesToInstance<ICrashReportClient>(crashReports);
    scope->BindInterfacesAsSingleTo<RemoteCloudSdkService>(node.Url());
    auto& cloud = scope->Resolve<RemoteCloudSdkService>();
    // More than the clients have threads, so that some wait their turn.
    std::vector<Task<std::string>> calls;
    calls.reserve(6);
    for (int i = 0; i < 6; ++i)
        calls.push_back(cloud.Call("echo", "{}"));
    const Disposable listener =
        cloud.Listen("production/x", [](const std::optional<std::string>&) {}, [](const CloudError&) {});
    // Time for every request to go out and for the listener to begin its handshake.
    for (int i = 0; i < 50; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        loop.Step();
    }
    for (const Task<std::string>& call : calls)
        EXPECT_FALSE(call.IsCompleted());
    const auto quitting = std::chrono::steady_clock::now();
    scope->Dispose();
    scope.reset();
    loop.Step();
    EXPECT_LT(std::chrono::steady_clock::now() - quitting, std::chrono::seconds(3));
    // As many under way as the clients have threads.
    EXPECT_EQ(log.Warnings, std::vector<std::string>{"The game quit with 4 requests to the node under way and 2 not "
                                                     "begun, which it gave up"});
}

// Calls whose answers come while the game quits end their threads in the moment that the quit waits for them. What
// the quit then gives up is only what is still under way, and never a thread's connection that has already ended.
TEST_F(RemoteCloudTest, CallsAnsweredWhileTheGameQuitsLeaveNothingBehindToGiveUp) {
    std::vector<Task<std::string>> calls;
    calls.reserve(2);
    for (int i = 0; i < 2; ++i)
        calls.push_back(_cloud->Call("hold", "{}"));
    StepUntil([&] { return _endpoint.HeldCalls() >= 2; });
    ASSERT_EQ(_endpoint.HeldCalls(), 2);
    std::thread answering([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        _endpoint.Release();
    });
    const auto quitting = std::chrono::steady_clock::now();
    Quit();
    const auto quitTook = std::chrono::steady_clock::now() - quitting;
    answering.join();
    _loop.Step();
    // The quit waited for the answers, and not for the whole of its grace, and then had nothing to give up.
    EXPECT_LT(quitTook, std::chrono::milliseconds(900));
    EXPECT_EQ(_log.Warnings, std::vector<std::string>{});
}

// What the game asks for as it quits, as its last analytics, still goes: the quit gives the requests that wait for a
// thread the same moment as those under way.
TEST_F(RemoteCloudTest, RequestsMadeAsTheGameQuitsStillReachTheNode) {
    Await(_cloud->SignIn({.Provider = "device", .Secret = "s1"}));
    ASSERT_TRUE(_cloud->CurrentUser());
    // More than the clients have threads, so that most wait for one as the game quits.
    std::vector<Task<std::string>> calls;
    calls.reserve(12);
    for (int i = 0; i < 12; ++i)
        calls.push_back(_cloud->Call("echo", "{}"));
    Quit();
    EXPECT_EQ(_endpoint.Calls, 12);
    EXPECT_EQ(_log.Warnings, std::vector<std::string>{});
}

} // namespace
} // namespace brackwold
