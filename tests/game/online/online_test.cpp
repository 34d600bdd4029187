/*
 * Checks how the game turns a backend's answers, refusals and silence into results, and how it
 * takes the server's time, remote values and ad consent. Each test has a container nested in the
 * game's, where a scripted cloud stands under the real caller and service. A backend call stays
 * pending until the test completes the script's current answer, so a test starts the call, then
 * answers it, then reads the result. Remote values arrive at once instead, and the daily reset
 * runs on the game's own clock and services.
 */
#include "base/crypto/encoding.h"
#include "base/crypto/gzip.h"
#include "engine/application.h"
#include "game/app/resets/i_reset_strategy.h"
#include "game/online/backend/backend_caller.h"
#include "game/online/backend/backend_service.h"
#include "game/online/backend_model.h"
#include "game/online/cloud/i_cloud_sdk_service.h"
#include "game/online/i_server_time_provider.h"
#include "game/online/remote_config/remote_config_service.h"
#include "game/online/user/i_ad_consent_platform.h"
#include "game/online/user/user_consent_service.h"
#include "tests/game/game_fixture.h"

#include <gmock/gmock.h>

namespace brackwold {
namespace {

using enum BackendResultType;

/// A backend that answers when the test says so.
struct ScriptedCloud final : ICloudSdkService, IFunctionsClient, IRemoteConfigClient {
    std::vector<std::string> Requests;
    // Belongs to the latest call alone. An answer set before the call is lost, because the call
    // puts a new source here.
    TaskCompletionSource<std::string> Answer;
    Values Remote;

    bool IsInitialized() const override { return true; }
    IRealtimeDatabaseClient* Database() override { return nullptr; }
    ISignInClient* SignIn() override { return nullptr; }
    IRemoteConfigClient* RemoteConfig() override { return this; }
    IFunctionsClient* Functions() override { return this; }
    IDocumentStoreClient* DocumentStore() override { return nullptr; }
    ICrashReportClient* CrashReports() override { return nullptr; }
    const ReactiveProperty<bool>& IsReachable() const override { return AlwaysTrueProperty(); }
    // Hands over what Remote holds at that moment, so a test fills it before the service
    // initializes.
    Task<Values> Fetch() override { return CompletedTask(Remote); }
    Task<std::string> Call(std::string, std::string request) override {
        Requests.push_back(request);
        // A completed source takes no second result, so each call needs a fresh one. A call still
        // pending from before can then no longer be answered through this field.
        Answer = {};
        return Answer.GetTask();
    }
};

class OnlineTest : public GameTest {
protected:
    OnlineTest() {
        _scope->Replace<ICloudSdkService>(_cloud);
        _scope->BindInterfacesAsSingleTo<BackendCaller>();
        _scope->BindInterfacesAsSingleTo<BackendService, IBackendService>();
    }
    // Runs before the members and the game fixture are destroyed: the scope's services are
    // disposed of first, and the step lets the game run once more without them.
    ~OnlineTest() override {
        _scope->Dispose();
        Step();
    }

    Task<BackendResult<int>> Call(bool isCompressed = false, CancellationToken token = {}) {
        return _scope->Resolve<BackendCaller>().Call<int>({.Function = "f", .IsCompressed = isCompressed}, "{}", token);
    }

    // Declared ahead of the scope so that it is destroyed after it, as the scope's services call
    // into it.
    ScriptedCloud _cloud;
    std::unique_ptr<Container> _scope = std::make_unique<Container>(&InnermostScope());
};

TEST_F(OnlineTest, EveryAnswerBecomesAResultAndOnlyFaultsAreLogged) {
    // Key case does not matter: "success" and "DATA" read as "Success" and "Data". An error code
    // outweighs the data beside it, so Data 7 with ErrorCode 5 gives data 0 and code 5. An answer
    // without a code gives -1, and plain JSON where a compressed answer is due cannot be read.
    const struct {
        std::string Answer;
        bool IsCompressed;
        BackendResultType Type;
        int Data;
        int Code;
        bool IsLogged;
    } cases[] = {{R"({"success": true, "DATA": 7})", false, Success, 7, -1, false},
                 {ToBase64(Gzip(R"({"Success": true, "Data": 7})")), true, Success, 7, -1, false},
                 {R"({"Data": 7, "ErrorCode": 5, "Error": null})", false, BackendErrorCode, 0, 5, false},
                 {R"({"Error": "No"})", false, UnhandledException, 0, -1, true},
                 {R"({"Success": true})", true, DeserializationError, 0, -1, true},
                 {"", false, DeserializationError, 0, -1, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Answer);
        const auto call = Call(each.IsCompressed);
        _cloud.Answer.TrySetResult(each.Answer);
        EXPECT_EQ(call.Result().ResultType, each.Type);
        EXPECT_EQ(call.Result().Data, each.Data);
        EXPECT_EQ(call.Result().ErrorCode, each.Code);
        // The flag compares as 0 or 1, so a fault must log exactly one error. Taking the errors
        // here also keeps them out of the next case's count.
        EXPECT_EQ(TakeErrors().size(), each.IsLogged);
    }

    // A backend that cannot be reached is the network's condition, which the caller shows, and a rate of the
    // service's used up is its answer for the wait that it gives; a request too large for it, which no wait lets in,
    // is a fault, as any other refusal is.
    const struct {
        CallableStatusCode Code;
        int RetryAfterSeconds;
        bool IsLogged;
    } refusals[] = {{CallableStatusCode::Unavailable, 0, false},
                    {CallableStatusCode::DeadlineExceeded, 0, false},
                    {CallableStatusCode::ResourceExhausted, 12, false},
                    {CallableStatusCode::ResourceExhausted, 0, true},
                    {CallableStatusCode::Internal, 0, true}};
    for (const auto& each : refusals) {
        SCOPED_TRACE(fmt::format("{} {}", each.Code, each.RetryAfterSeconds));
        const auto call = Call();
        _cloud.Answer.TrySetException(std::make_exception_ptr(FunctionsError(each.Code, each.RetryAfterSeconds)));
        // The status reaches the caller as the result's error code, so it can still tell one
        // refusal from another.
        EXPECT_EQ(call.Result().ErrorCode, static_cast<int>(each.Code));
        EXPECT_EQ(call.Result().IsRefusedForNow(), each.RetryAfterSeconds > 0);
        EXPECT_EQ(TakeErrors().size(), each.IsLogged);
    }
}

TEST_F(OnlineTest, ASilentBackendTimesOutButACancelledCallHasNoResult) {
    const CancellationTokenSource caller;
    const auto cancelled = Call(false, caller.Token());
    const auto unanswered = Call();
    caller.Cancel();
    // Brackets the time limit: still pending after 14 seconds, timed out by 15.1.
    Wait(14);
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_FALSE(unanswered.IsCompleted());
    Wait(1.1f);
    EXPECT_EQ(unanswered.Result().ResultType, Timeout);
}

TEST_F(OnlineTest, CallersShareOneFetchAndKeepWhatAnAnswerLacks) {
    auto& model = _scope->Create<BackendModel>();
    // Set before the first fetch, because the environment is written into the request that is
    // compared below.
    _scope->Resolve<IBackendService>().SetUseProductionServerSettings(true);
    const Task<bool> first = model.GetServerSettings();
    const Task<bool> second = model.GetServerSettings();
    _cloud.Answer.TrySetResult(R"({"Success": true, "Data": {"ServerTime": 1766016000000, "ReleaseDto": {}}})");
    // Two callers but one request: the second joined the fetch that was still pending.
    EXPECT_THAT(_cloud.Requests,
                testing::ElementsAre(R"({"version":1,"environment":"production","platform":"editor"})"));
    EXPECT_TRUE(first.Result() && second.Result());

    const Task<bool> empty = model.GetServerSettings();
    // Success without data counts as no settings, so the caller gets false.
    _cloud.Answer.TrySetResult(R"({"Success": true, "Data": null})");
    EXPECT_FALSE(empty.Result());
    model.SetOverrideServerTime(true);
    model.TryUpdateServerConfig();
    // This answer has no release and a time of 1. The release from the first answer must remain,
    // and so must its time: 1766016000000 milliseconds since 1970 is midnight UTC on 18 December
    // 2025.
    _cloud.Answer.TrySetResult(R"({"Success": true, "Data": {"ServerTime": 1}})");
    EXPECT_TRUE(model.Release().Value());
    EXPECT_EQ(Resolve<IServerTimeProvider>().LastReceivedTime().Value(), DateTimeOffset(2025, 12, 18));
}

TEST_F(OnlineTest, RemoteValuesReplaceDefaultsUnlessTheyAreMalformed) {
    auto& config = _scope->Create<RemoteConfigService>();
    // Read before initializing, to compare with what is left after the malformed "soon".
    const std::vector<int> triggers = config.RateUsPanelChapterTriggers();
    _cloud.Remote = {{"feature_enabled_adventure", "False"},
                     {"android_store_commission", "0.3"},
                     {"max_leaderboard_entries", "many"},
                     {"rate_us_triggers", "soon"}};
    EXPECT_TRUE(config.FeatureEnabledAdventure());
    config.Initialize();
    EXPECT_FALSE(config.FeatureEnabledAdventure());
    EXPECT_FLOAT_EQ(config.GetStoreCommissionFee(), 0.3f);
    EXPECT_EQ(config.MaxLeaderboardEntries(), 200);
    EXPECT_EQ(config.RateUsPanelChapterTriggers(), triggers);
    // One error for each malformed value, "many" and "soon". A key with no default throws instead
    // of falling back.
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_THROW(config.GetInt("unheard_of"), std::out_of_range);
}

TEST_F(OnlineTest, AnUnansweredConsentFormDoesNotHoldUpTheStart) {
    struct : IAdConsentPlatform {
        TaskCompletionSource<> Dismissal;
        Task<> UpdateConsentInformation() override { return CompletedTask(); }
        bool IsConsentFormAvailable() const override { return true; }
        bool IsConsentRequired() const override { return true; }
        Task<> LoadForm() override { return CompletedTask(); }
        Task<> ShowForm() override { return Dismissal.GetTask(); }
    } platform;
    _scope->Replace<IAdConsentPlatform>(platform);
    const CancellationTokenSource patience;
    const Task<> request = _scope->Create<UserConsentService>().RequestConsent(patience.Token());
    EXPECT_FALSE(request.IsCompleted());
    // Stands for the wait running out while the form is still open. The request must then end
    // normally, not as cancelled or failed.
    patience.Cancel();
    Step(2);
    EXPECT_NO_THROW(request.Result());
    platform.Dismissal.TrySetResult();
    // Checked after the late dismissal, so that it too must add no error of its own.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Timed out")));
}

TEST_F(OnlineTest, ADayOnTheClockMovesTheServerTimeAndResetsTheDayOnce) {
    int resets = 0;
    const SerialDisposable counting(
        Resolve<IDailyServerLocalTimeResetStrategy>().OnReset().Subscribe([&] { ++resets; }));
    // Local time is now an hour ahead, so noon on the 10th becomes 13:00 on the 11th after the
    // day's jump. That leaves 11 hours to local midnight, and the jump crosses one midnight, hence
    // one reset.
    Phone().Clock.SetLocalOffset(TimeSpan::FromHours(1));
    Play("clock +1d \n wait 2");
    const auto& time = Resolve<IServerTimeProvider>();
    EXPECT_EQ(time.LastReceivedTime().Value().Day(), 11);
    EXPECT_NEAR(time.SecondsToLocalMidnight().Value(), 11 * 3600, 5);
    EXPECT_EQ(resets, 1);
}

} // namespace
} // namespace brackwold
