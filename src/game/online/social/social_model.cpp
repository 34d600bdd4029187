#include "game/online/social/social_model.h"

#include "backend/protocol/backend_paths.h"
#include "backend/protocol/retry_pause.h"
#include "backend/protocol/social_document.h"
#include "base/json/data_error.h"
#include "base/tasks/waits.h"
#include "base/text/strings.h"
#include "game/app/game_options.h"
#include "game/app/logging/i_logger.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/localisation/script_localization.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/backend/i_backend_service.h"
#include "game/online/cloud/i_cloud_clients.h"
#include "game/online/cloud/i_cloud_sdk_service.h"
#include "game/online/social/social_stats_source.h"
#include "game/ui/messages/i_generic_message_service.h"

#include <algorithm>

namespace brackwold {

namespace {

constexpr float StatsQuietSeconds = 5;
/// The pauses before a failed read of the document is tried again, doubling up to the last.
constexpr float FirstRetrySeconds = 5;
constexpr float LastRetrySeconds = 60;
constexpr const char* DefaultName = "Player";

} // namespace

std::shared_ptr<const SocialData> EmptySocialData() {
    auto empty = std::make_shared<SocialData>();
    empty->IsInitialized = false;
    empty->Name = "";
    empty->Picture = "";
    empty->GuildId = "";
    empty->Stats = StatsData{};
    empty->BattlePass = BattlePassData{};
    empty->Inbox = InboxData{.Messages = OrderedDictionary<std::string, std::optional<InboxMessageData>>{},
                             .ReadMessages = std::vector<std::string>{},
                             .DeletedMessages = std::vector<std::string>{}};
    empty->BossDungeonGroup = BossDungeonGroupData{};
    return empty;
}

SocialModel::SocialModel() {
    _logger.SetTag("SocialModel");
}

void SocialModel::Initialize() {
    _authentication.IsAuthenticated()
        .Subscribe([this](bool signedIn) {
            if (!signedIn) {
                DetachListeners();
                _signedIn.Clear();
                return;
            }
            OnSignedIn().Forget();
        })
        .AddTo(_disposer);
    _disposer.Add(Disposable::Create([this] { DetachListeners(); }));
}

std::string SocialModel::UserId() const {
    return _authentication.UserId();
}

std::string SocialModel::SocialPath() const {
    return DocumentStorePaths{_environment.IsDebugBuild()}.Social() + "/" + UserId();
}

Task<> SocialModel::OnSignedIn() {
    const CancellationToken token = _signedIn.Token();
    // A sign-out while the document is read or the name is asked ends the reaction there. A read that fails, as when
    // the server went down just as the player signed in, is tried again while he stays signed in: without the
    // document the boards, the profile and the guild would stay closed to him until the next launch.
    for (int failures = 1;; ++failures) {
        const SocialUserStep step = co_await CreateSocialUser(token);
        if (token.IsCancellationRequested() || step == SocialUserStep::NoStore)
            co_return;
        if (step == SocialUserStep::Done)
            break;
        co_await AwaitSeconds(GrowingPause(failures, FirstRetrySeconds, LastRetrySeconds), token, TimeType::Real);
    }
    ListenToSocial();
    _stats.Changes()
        .Debounce(StatsQuietSeconds, TimeType::Real)
        .Subscribe([this] { UpdateStats().Forget(); })
        .AddTo(_signedIn);
    // The picture follows the selected hero, once a frame has passed without another choice.
    _stats.SelectedHero()
        .Skip(1)
        .Debounce(0, TimeType::Real)
        .Subscribe([this](HeroId hero) { UpdatePicture(std::to_string(static_cast<int>(hero))).Forget(); })
        .AddTo(_signedIn);
    _stats.PremiumPassActivated().First().Subscribe([this] { _triggerLeaderboardSync.OnNext({}); }).AddTo(_signedIn);
    UpdateStats().Forget();
    RemoveAccountFromDeletionQueue(token).Forget();
}

Task<SocialModel::SocialUserStep> SocialModel::CreateSocialUser(CancellationToken token) {
    IDocumentStoreClient* documents = _cloud.DocumentStore();
    if (!documents)
        co_return SocialUserStep::NoStore;
    try {
        if (co_await WithCancellation(documents->Get(SocialPath()), token))
            co_return SocialUserStep::Done;
    } catch (const CloudError& error) {
        _logger.Log("The social document could not be read: {}", error.what());
        co_return SocialUserStep::ReadFailed;
    }
    // The player names the hero on the main screen, never in the middle of a run; the tutorial's next step waits
    // behind the prompt.
    co_await AwaitUntil(
        [this] { return _scenes.CurrentSceneIndex().Value() == SceneIndex::Main && !_scenes.Loading(); }, token);
    // The prompt takes no blank name, so it offers one that the player sees and may keep.
    const CloudUser* user = _authentication.CurrentUser();
    std::string suggestion = user && !IsNullOrWhitespace(user->DisplayName) ? user->DisplayName : DefaultName;
    // A prompt that came back with no word would look like a tap that did nothing.
    bool refused = false;
    while (true) {
        // A quick start takes the suggestion, as it skips the tutorial's run. A prompt that another message replaced
        // answers nothing, which counts as the suggestion too.
        std::string name = _options.QuickStart
                               ? suggestion
                               : co_await _messages.AskForInputAsync(
                                     ScriptLocalization::username(),
                                     refused ? Translate("name_refused") : ScriptLocalization::chose_your_hero_name(),
                                     ScriptLocalization::ok(), suggestion, token, true);
        if (IsNullOrWhitespace(name))
            name = suggestion;
        const auto result =
            co_await _backend.CreateUser({name, std::to_string(static_cast<int>(_stats.SelectedHero().Value())),
                                          _stats.CreateStatData(), _stats.CreateBattlePassData()},
                                         token);
        // A name that the backend's rule refuses is asked again; any other failure waits for the next sign-in.
        if (result.ResultType == BackendResultType::BackendErrorCode &&
            result.ErrorCode == static_cast<int>(BackendResponseCodes::InvalidRequest)) {
            suggestion = name;
            refused = true;
            if (!_options.QuickStart)
                continue;
        }
        co_return SocialUserStep::Done;
    }
}

void SocialModel::ListenToSocial() {
    IDocumentStoreClient* documents = _cloud.DocumentStore();
    if (!documents)
        return;
    _listener = documents->Listen(
        SocialPath(),
        [this](const std::optional<CloudDocument>& document) {
            if (!document) {
                _data.Set(EmptySocialData());
                return;
            }
            try {
                _data.Set(std::make_shared<const SocialData>(ReadSocialDocument(document->Json, true)));
            } catch (const DataError& error) {
                _logger.Error("The social document does not read: {}", error.what());
                _data.Set(EmptySocialData());
            }
        },
        [this](const CloudError& error) { _logger.Log("The social document's listener ended: {}", error.what()); });
}

void SocialModel::DetachListeners() {
    _listener.Dispose();
    _listener = {};
    _data.Set(EmptySocialData());
}

Task<> SocialModel::RemoveAccountFromDeletionQueue(CancellationToken token) {
    IRealtimeDatabaseClient* database = _cloud.Database();
    if (!database)
        co_return;
    const std::string path = RealtimeDbKeys::GetAccountDeletionQueue(_environment.IsDebugBuild()) + "/" + UserId();
    try {
        if (!co_await WithCancellation(database->Get(path), token))
            co_return;
        co_await WithCancellation(database->Remove(path), token);
        _messages.ShowMessage(ScriptLocalization::delete_account_btn(), ScriptLocalization::delete_account_cancelled());
    } catch (const CloudError& error) {
        _logger.Log("The deletion queue could not be read: {}", error.what());
    }
}

Task<bool> SocialModel::UpdateName(std::string name) {
    if (name.empty())
        co_return false;
    // A sign-out while the backend is asked ends the wait; the caller hears a plain failure.
    try {
        co_return (co_await _backend.UpdateName({std::move(name)}, _signedIn.Token())).Success();
    } catch (const OperationCanceled&) {
        co_return false;
    }
}

Task<> SocialModel::UpdatePicture(std::string picture) {
    if (picture.empty())
        co_return;
    const auto result = co_await _backend.UpdatePicture({std::move(picture)}, _signedIn.Token());
    if (result.Success())
        _triggerLeaderboardSync.OnNext({});
}

Task<> SocialModel::UpdateStats() {
    // After a sign-out the account's id stays, but the backend no longer takes its statistics.
    if (!_authentication.IsAuthenticated().Value() || !_stats.BelongsTo(UserId()))
        co_return;
    _stats.UpdateLoginStreak();
    co_await _backend.UpdateStats({_stats.CreateStatData(), _stats.CreateBattlePassData()}, _signedIn.Token());
}

} // namespace brackwold
