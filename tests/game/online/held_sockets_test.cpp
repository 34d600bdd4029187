#include "backend/server/http_client.h"
#include "game/online/guilds/i_guild_chat_model.h"
#include "game/online/social/i_social_model.h"
#include "tests/backend/server/raw_web_sockets.h"
#include "tests/backend/support/forwarding_endpoint.h"
#include "tests/game/online/server_node.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace brackwold {
namespace {

/// Stands in front of the node's sign-in and keeps the device's credential, so that the test can sign the same
/// account in elsewhere, as the player's second device does.
class SecondDevice final : public ForwardingEndpoint {
public:
    explicit SecondDevice(IBackendEndpoint& service) : ForwardingEndpoint(service) {}

    SignInAnswer SignIn(const SignInRequest& request) override {
        {
            const std::scoped_lock lock(_mutex);
            _credential = request;
        }
        return Service().SignIn(request);
    }

    SignInAnswer SignInElsewhere() {
        SignInRequest credential;
        {
            const std::scoped_lock lock(_mutex);
            credential = _credential;
        }
        return Service().SignIn(credential);
    }

private:
    std::mutex _mutex;
    SignInRequest _credential;
};

/// The player's guild chat, on a node that still keeps the WebSockets of the account's other device, as a network
/// that flaps leaves them there until the node has heard nothing from them for its silence.
class HeldSocketsTest : public ServerNodeGameTest {
protected:
    HeldSocketsTest()
        : ServerNodeGameTest({.Name = "held-sockets", .Front = [](IBackendEndpoint& service) {
                                  return std::make_unique<SecondDevice>(service);
                              }}) {}

    /// One more of the other device's WebSockets, with a listener on the account's own document, whose path the game
    /// named while it ran: false when the node refused the listener.
    bool Hold(const SignInAnswer& elsewhere, const std::string& path) {
        auto socket = UpgradeFrom(_io, "127.0.0.1", std::stoi(BackendUrl::Parse(Url()).Port));
        const Wire::SnapshotMessage answer = ListenOn(
            *socket, {.Id = 1, .Token = elsewhere.Token, .Target = {.Kind = ListenKind::Document, .Path = path}});
        if (answer.Error != CallableStatusCode::None)
            return false;
        _held.push_back(std::move(socket));
        return true;
    }

    /// The other device's sockets say something, as a node that has heard nothing from a socket for its silence
    /// closes it: so a slow run does not lose them before the test lets them go.
    void KeepHeld() {
        for (const auto& socket : _held)
            socket->write(net_streams::net::buffer(
                Serialize(Wire::ListenMessage{.Op = Wire::ListenOp::Unlisten, .Id = 2}, Wire::Format)));
    }

    SecondDevice& Front() const { return FrontAs<SecondDevice>(); }

    net_streams::net::io_context _io;
    std::vector<std::unique_ptr<RawWebSocket>> _held;
};

// The game's listeners of the account are refused while the other device's sockets hold the account's share of the
// node. The game asks again by itself, and once those sockets have gone the player's document, the guild and its chat
// come back within the session, with no tap.
TEST_F(HeldSocketsTest, ListenersRefusedForTheAccountsHeldSocketsAreHeardOnceTheSocketsGo) {
    Play("chapter 12 \n restart");
    WaitForTheSignIn();
    CloseOfferPopup();
    Play("currency Coins 20000 \n tap guildButton \n until searchView/inputField \n tap createGuildButton \n wait 1 \n"
         "tap name \n type Keepers \n tap createButton \n until chatView/header \n key back");
    const SignInAnswer elsewhere = Front().SignInElsewhere();
    const std::string path = fmt::format("{}-social/{}", Environment(), elsewhere.UserId);
    // The game's own WebSocket is one of the account's eight.
    for (int socket = 0; socket < 7; ++socket)
        ASSERT_TRUE(Hold(elsewhere, path)) << "socket " << socket;
    ASSERT_FALSE(Hold(elsewhere, path)) << "the node let the account hold more than its eight WebSockets";
    // The game goes, as into a tunnel, and the other device takes its place on the node before it comes back.
    Quit();
    const auto start = std::chrono::steady_clock::now();
    while (!Hold(elsewhere, path)) {
        ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << "the game's place stayed";
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    KeepHeld();
    Launch();
    WaitForTheNode([&] { return IsSignedIn(); }, "the sign-in");
    const auto& chat = Resolve<IGuildChatModel>().Documents();
    WaitWithTheNode(10);
    ASSERT_FALSE(Resolve<ISocialModel>().Data().Value()->IsInitialized) << "the game's listeners were not refused";
    ASSERT_EQ(chat.Value()->Count(), 0);

    // The other device's sockets go.
    _held.clear();
    WaitForTheNode([&] { return chat.Value()->Count() > 0; }, "the guild's chat", 120);
    CloseOfferPopup();
    Play("tap guildButton \n until chatView/header \n expect Keepers");
}

} // namespace
} // namespace brackwold
