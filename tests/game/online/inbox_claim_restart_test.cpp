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
#include "game/online/cloud/device_credential.h"
#include "game/online/inbox/i_inbox_model.h"
#include "game/online/inbox/inbox_claim_ledger.h"
#include "game/online/social/i_social_model.h"
#include "tests/backend/support/answer_lost_endpoint.h"
#include "tests/game/game_fixture.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include <unistd.h>

namespace brackwold {
namespace {

namespace fs = std::filesystem;

/// A node of the shared server on SQLite, in a folder of its own that is the working folder while it lives. While it
/// is told to, it loses the answer to every claim of inbox messages: the claim is made and saved, and the game hears
/// a fault of the service. It notes the request id of every claim that reaches it.
class ClaimsNode {
public:
    ClaimsNode() {
        fs::remove_all(_folder);
        fs::create_directories(_folder);
        fs::current_path(_folder);
        _settings.Port = 0;
        _settings.Threads = 2;
        _service.emplace(_settings, _clock);
        _front.emplace(_service->Endpoint(), [this](std::string_view function, std::string_view request) {
            return Loses(function, request);
        });
        _server.emplace(*_front, _settings);
        _server->Start();
    }
    ~ClaimsNode() {
        _server.reset();
        _service.reset();
        fs::current_path(_workingFolder);
        fs::remove_all(_folder);
    }
    ClaimsNode(const ClaimsNode&) = delete;
    ClaimsNode& operator=(const ClaimsNode&) = delete;

    std::string Url() const { return fmt::format("http://127.0.0.1:{}", _server->Port()); }

    /// Posts a message as the operators' tool does, into the node's database.
    void Post(const std::string& json, const std::string& environment, std::optional<std::string> to) {
        DiskFileSystem folder(_folder);
        const std::unique_ptr<IBackendStore> store = OpenBackendStore("", folder, _clock, 1);
        OperatorInbox::Post(*store, {json, environment, std::move(to), [](int) { return true; }},
                            _clock.UtcNow().ToUnixTimeMilliseconds());
    }

    void LoseAnswers(bool losing) {
        const std::scoped_lock lock(_mutex);
        _losing = losing;
    }
    /// The claims that reached the node, each by its request id.
    std::vector<std::string> Claims() const {
        const std::scoped_lock lock(_mutex);
        return _claims;
    }

private:
    bool Loses(std::string_view function, std::string_view request) {
        if (function != BackendFunctions::ClaimMessageContentFunc)
            return false;
        const auto claim = ParseRecord<InteractMessageContentRequest>(
            *ParseRecord<BackendRequest>(request, JsonFormat::Wire()).Content, JsonFormat::Wire());
        if (claim.ActionType != InboxMessageActionType::Claim)
            return false;
        const std::scoped_lock lock(_mutex);
        _claims.push_back(claim.RequestId.value_or(""));
        return _losing;
    }

    fs::path _workingFolder = fs::current_path();
    fs::path _folder = fs::temp_directory_path() / fmt::format("brackwold-claims-{}", getpid());
    SystemClock _clock;
    ServerSettings _settings;
    std::optional<ServerService> _service;
    std::optional<AnswerLostEndpoint> _front;
    std::optional<HttpServer> _server;
    mutable std::mutex _mutex;
    bool _losing = false;
    std::vector<std::string> _claims;
};

class InboxClaimRestartTest : protected ClaimsNode, public GameTest {
protected:
    InboxClaimRestartTest() : GameTest({.BackendUrl = Url()}) {}

    std::int64_t Gems() const { return Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Gems).Value(); }
    std::string UserId() const { return Resolve<IAuthenticationService>().UserId(); }
    std::string Environment() const {
        return Resolve<IEnvironmentProvider>().IsDebugBuild() ? "development" : "production";
    }
    const std::vector<PendingInboxClaim>& Pending() const { return Resolve<InboxClaimLedger>().Pending(); }

    /// Waits in game time spread over some wall clock, as the node answers on the network's time: frames alone can
    /// run through a long wait before it has answered once.
    void WaitForTheNode(const std::function<bool()>& condition, std::string_view what, float seconds = 60) {
        constexpr float Slice = 0.1F;
        for (int slice = 0; slice < static_cast<int>(seconds / Slice) && !condition(); ++slice) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            Wait(Slice);
        }
        WaitUntil(condition, what, Slice);
    }
    /// Signed in, with the account's social document at hand.
    void WaitForTheSignIn() {
        WaitForTheNode(
            [&] {
                return Resolve<IAuthenticationService>().IsAuthenticated().Value() &&
                       Resolve<ISocialModel>().Data().Value()->IsInitialized;
            },
            "the sign-in");
        Wait(1);
    }
    void WaitForTheMessage(std::string_view headline) {
        WaitForTheNode(
            [&] {
                const InboxEntries& messages = Resolve<IInboxModel>().Messages().Value();
                return std::ranges::any_of(*messages,
                                           [&](const InboxEntry& entry) { return entry.Message.Headline == headline; });
            },
            "the message");
    }
    /// The first try of a claim and its second, which the game sends once the social document shows it done: the
    /// claim has gone through for certain, and the game has heard no answer to it.
    void WaitForTheClaimAndItsResend() {
        WaitForTheNode([&] { return Claims().size() >= 2; }, "the claim and its resend");
        Wait(1);
    }
    /// The lost answers' faults, which the game reports as the service's.
    void ExpectOnlyTheLostAnswersLogged() {
        for (const std::string& error : TakeErrors())
            EXPECT_NE(error.find("social-claimMessageContent"), std::string::npos) << error;
    }
};

// The service pays and marks a claim, and the game never hears its answer: not even that of the claim sent again,
// before the game is killed. The next start sends it once more, with its request id, and the service's answer to that
// pays the items once. A claim that the player tapped, and one that the game makes by itself.
TEST_F(InboxClaimRestartTest, AClaimWhoseAnswerAKilledGameNeverHeardPaysOnceAtTheNextStart) {
    Play("chapter 5");
    WaitForTheSignIn();
    const std::int64_t before = Gems();
    const std::int64_t tomorrow =
        std::max(Resolve<ITimeProvider>().UtcNow(), SystemClock().UtcNow()).ToUnixTimeMilliseconds() +
        24LL * 3600 * 1000;
    LoseAnswers(true);
    Post(fmt::format(R"({{"type":200,"headline":"A gift from us","items":[{{"Id":29,"Amount":50}}],)"
                     R"("expirationTimestamp":{}}})",
                     tomorrow),
         Environment(), std::nullopt);
    WaitForTheMessage("A gift from us");
    Play("until inboxButton/notification \n tap inboxButton \n tap A gift from us \n until claimButton \n "
         "tap claimButton");
    WaitForTheClaimAndItsResend();
    EXPECT_EQ(Gems(), before);
    Crash();
    LoseAnswers(false);
    WaitForTheSignIn();
    WaitForTheNode([&] { return Gems() != before; }, "the gems of the claim");
    Wait(5);
    EXPECT_EQ(Gems(), before + 50);
    const std::vector<std::string> claims = Claims();
    EXPECT_EQ(std::set(claims.begin(), claims.end()).size(), 1u) << "one request id for every try";
    EXPECT_TRUE(Pending().empty());

    const std::size_t tries = Claims().size();
    LoseAnswers(true);
    Post(R"({"type":100,"items":[{"Id":29,"Amount":7}]})", Environment(), UserId());
    WaitForTheNode([&] { return Claims().size() >= tries + 2; }, "the collection and its resend");
    Crash();
    LoseAnswers(false);
    WaitForTheSignIn();
    WaitForTheNode([&] { return Gems() != before + 50; }, "the gems that the game collects by itself");
    Restart();
    WaitForTheSignIn();
    Wait(5);
    EXPECT_EQ(Gems(), before + 57);
    EXPECT_TRUE(Pending().empty());
    ExpectOnlyTheLostAnswersLogged();
}

// A claim of one account waits in its savegame while another account is signed in, whose document shows nothing of
// it and whose service would answer it with nothing: once the first is back, it is paid.
TEST_F(InboxClaimRestartTest, AClaimWaitsForTheAccountThatMadeIt) {
    Play("chapter 5");
    WaitForTheSignIn();
    const std::string first = UserId();
    const std::int64_t before = Gems();
    LoseAnswers(true);
    Post(R"({"type":100,"items":[{"Id":29,"Amount":7}]})", Environment(), first);
    WaitForTheClaimAndItsResend();
    ASSERT_EQ(Pending().size(), 1u);
    EXPECT_EQ(Pending()[0].UserId, first);

    // Another account on this device.
    Quit();
    const std::optional<std::string> credential = Files().Read(DeviceCredential::FileName);
    ASSERT_TRUE(credential);
    Files().Delete(DeviceCredential::FileName);
    LoseAnswers(false);
    const std::size_t tries = Claims().size();
    Launch();
    WaitForTheSignIn();
    ASSERT_NE(UserId(), first);
    // Its inbox holds messages, and not the first account's.
    Post(R"({"type":200,"headline":"Welcome"})", Environment(), UserId());
    WaitForTheMessage("Welcome");
    Wait(3);
    EXPECT_EQ(Claims().size(), tries) << "sent by another account";
    EXPECT_EQ(Pending().size(), 1u);

    Quit();
    Files().Write(DeviceCredential::FileName, *credential);
    Launch();
    WaitForTheSignIn();
    ASSERT_EQ(UserId(), first);
    WaitForTheNode([&] { return Gems() != before; }, "the gems of the claim");
    Wait(5);
    EXPECT_EQ(Gems(), before + 7);
    EXPECT_TRUE(Pending().empty());
    ExpectOnlyTheLostAnswersLogged();
}

} // namespace
} // namespace brackwold
