#include "backend/protocol/social_messages.h"
#include "backend/server/http_server.h"
#include "backend/server/server_endpoint.h"
#include "backend/social/operator_inbox.h"
#include "backend/store/open_store.h"
#include "base/files/disk_file_system.h"
#include "base/records/serialization.h"
#include "base/time/system_clock.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/app/time/i_time_provider.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/online/auth/i_authentication_service.h"
#include "tests/backend/support/answer_lost_endpoint.h"
#include "tests/game/game_fixture.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <set>

#include <unistd.h>

namespace brackwold {
namespace {

namespace fs = std::filesystem;

/// A node of the shared server on SQLite, in a folder of its own that is the working folder while it lives, which
/// loses its answer to the first try of every claim of inbox messages: the claim is made and saved, and the game
/// hears a fault of the service.
class ClaimAnswerLostNode {
public:
    ClaimAnswerLostNode() {
        fs::remove_all(_folder);
        fs::create_directories(_folder);
        fs::current_path(_folder);
        _settings.Port = 0;
        _settings.Threads = 2;
        _service.emplace(_settings, _clock);
        _front.emplace(_service->Endpoint(), [this](std::string_view function, std::string_view request) {
            return IsFirstTry(function, request);
        });
        _server.emplace(*_front, _settings);
        _server->Start();
    }
    ~ClaimAnswerLostNode() {
        _server.reset();
        _service.reset();
        fs::current_path(_workingFolder);
        fs::remove_all(_folder);
    }
    ClaimAnswerLostNode(const ClaimAnswerLostNode&) = delete;
    ClaimAnswerLostNode& operator=(const ClaimAnswerLostNode&) = delete;

    std::string Url() const { return fmt::format("http://127.0.0.1:{}", _server->Port()); }

    /// Posts a message as the operators' tool does, into the node's database.
    void Post(const std::string& json, const std::string& environment, std::optional<std::string> to) {
        DiskFileSystem folder(_folder);
        const std::unique_ptr<IBackendStore> store = OpenBackendStore("", folder, _clock, 1);
        OperatorInbox::Post(*store, {json, environment, std::move(to), [](int) { return true; }},
                            _clock.UtcNow().ToUnixTimeMilliseconds());
    }

    int LostAnswers() const {
        const std::scoped_lock lock(_mutex);
        return static_cast<int>(_tried.size());
    }

private:
    bool IsFirstTry(std::string_view function, std::string_view request) {
        if (function != BackendFunctions::ClaimMessageContentFunc)
            return false;
        const auto claim = ParseRecord<InteractMessageContentRequest>(
            *ParseRecord<BackendRequest>(request, JsonFormat::Wire()).Content, JsonFormat::Wire());
        if (claim.ActionType != InboxMessageActionType::Claim)
            return false;
        const std::scoped_lock lock(_mutex);
        return _tried.insert(claim.RequestId.value_or("")).second;
    }

    fs::path _workingFolder = fs::current_path();
    fs::path _folder = fs::temp_directory_path() / fmt::format("brackwold-lost-answer-{}", getpid());
    SystemClock _clock;
    ServerSettings _settings;
    std::optional<ServerService> _service;
    std::optional<AnswerLostEndpoint> _front;
    std::optional<HttpServer> _server;
    mutable std::mutex _mutex;
    std::set<std::string> _tried;
};

class InboxLostAnswerTest : protected ClaimAnswerLostNode, public GameTest {
protected:
    InboxLostAnswerTest() : GameTest({.BackendUrl = Url()}) {}

    std::int64_t Gems() const { return Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Gems).Value(); }
    std::string Environment() const {
        return Resolve<IEnvironmentProvider>().IsDebugBuild() ? "development" : "production";
    }
    /// Later than both the game's clock and the server's.
    std::int64_t Tomorrow() const {
        return std::max(Resolve<ITimeProvider>().UtcNow(), SystemClock().UtcNow()).ToUnixTimeMilliseconds() +
               24LL * 3600 * 1000;
    }
};

// The service pays and marks a claim, and its answer never reaches the game. The social document then shows the claim
// done; the game sends it again with its request id, and the service's answer to that pays the items, once: a claim
// that the player tapped, and one that the game makes by itself.
TEST_F(InboxLostAnswerTest, AClaimWhoseAnswerWasLostPaysItsItemsOnce) {
    Play("chapter 5");
    WaitUntil([&] { return Resolve<IAuthenticationService>().IsAuthenticated().Value(); }, "the sign-in");
    Wait(3);
    const std::int64_t before = Gems();
    Post(fmt::format(R"({{"type":200,"headline":"A gift from us","items":[{{"Id":29,"Amount":50}}],)"
                     R"("expirationTimestamp":{}}})",
                     Tomorrow()),
         Environment(), std::nullopt);
    Play("until inboxButton/notification \n tap inboxButton \n tap A gift from us \n until claimButton \n "
         "tap claimButton");
    WaitUntil([&] { return Gems() != before; }, "the gems of the claim");
    Wait(5);
    EXPECT_EQ(Gems(), before + 50);
    EXPECT_EQ(LostAnswers(), 1);

    Post(R"({"type":100,"items":[{"Id":29,"Amount":7}]})", Environment(), Resolve<IAuthenticationService>().UserId());
    WaitUntil([&] { return Gems() != before + 50; }, "the gems that the game collects by itself");
    Wait(5);
    EXPECT_EQ(Gems(), before + 57);
    EXPECT_EQ(LostAnswers(), 2);
    // The first tries' faults, which the game reports as the service's.
    for (const std::string& error : TakeErrors())
        EXPECT_NE(error.find("social-claimMessageContent"), std::string::npos) << error;
}

} // namespace
} // namespace brackwold
