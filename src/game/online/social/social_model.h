#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "base/reactive/subject.h"
#include "base/tasks/task_owner.h"
#include "game/online/social/i_social_model.h"

namespace brackwold {

class IAuthenticationService;
struct GameOptions;
class IBackendService;
class ICloudSdkService;
class IEnvironmentProvider;
class IGenericMessageService;
class ILogger;
class ISceneManagementService;
class ISocialStatsSource;

/// Follows the signed-in player's social document. At the first sign-in of an account it asks the player to name the
/// hero, on the main screen, and creates the document; then it keeps the document live, sends the picture when the
/// hero changes and the statistics after each run of changes, and takes the account off the deletion queue.
class SocialModel final : public ISocialModel, public IInitializable, public TaskOwner {
public:
    SocialModel();

    void Initialize() override;

    const ReactiveProperty<std::shared_ptr<const SocialData>>& Data() const override { return _data; }
    std::string UserId() const override;
    Observable<Unit> TriggerLeaderboardSync() const override { return _triggerLeaderboardSync; }
    Task<bool> UpdateName(std::string name) override;
    Task<> UpdateStats() override;

private:
    /// How the first step of a sign-in ended.
    enum class SocialUserStep {
        /// The document is there, or its creation was asked for.
        Done,
        /// The document could not be read, as in an outage: it is read again later.
        ReadFailed,
        /// There is no document store to read it from.
        NoStore,
    };

    Task<> OnSignedIn();
    Task<SocialUserStep> CreateSocialUser(CancellationToken token);
    void ListenToSocial();
    void DetachListeners();
    Task<> RemoveAccountFromDeletionQueue(CancellationToken token);
    Task<> UpdatePicture(std::string picture);
    std::string SocialPath() const;

    IAuthenticationService& _authentication = Inject();
    ICloudSdkService& _cloud = Inject();
    IBackendService& _backend = Inject();
    IGenericMessageService& _messages = Inject();
    ISceneManagementService& _scenes = Inject();
    const IEnvironmentProvider& _environment = Inject();
    ISocialStatsSource& _stats = Inject();
    const GameOptions& _options = Inject();
    ILogger& _logger = Inject();
    IDisposer& _disposer = Inject();
    TransientDisposer _signedIn{_disposer};
    ReactiveProperty<std::shared_ptr<const SocialData>> _data{EmptySocialData()};
    Subject<Unit> _triggerLeaderboardSync;
    Disposable _listener;
};

} // namespace brackwold
