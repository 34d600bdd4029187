/*
 * Declares the model through which screens watch the player's guild and act on it. What they watch
 * comes out as const references to reactive properties, or as a stream of guild ids to show, while
 * what they do goes in as calls, many of which return a task with a backend result. A search is
 * different: it returns nothing, and its progress and answer are read from properties. Members are
 * built in the order they are declared, so the injected references stand before anything
 * constructed from them.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "base/reactive/subject.h"
#include "base/tasks/task_owner.h"
#include "game/online/guilds/i_guild_model.h"

namespace brackwold {

class BoundSavegame;
class GuildGiftClaimLedger;
class IBackendService;
class IClock;
class ICloudSdkService;
class IEnvironmentProvider;
class ILocalizationService;
class ILogger;
class IProgressPersistence;
class IRemoteConfigService;
class ISavegameService;
class IServerTimeProvider;
class ISocialModel;
class ITransactionProcessor;
struct FeatureUnlockConfig;
struct SocialData;

/// Follows the guild that the social document names, with a live listener on its document, and calls the guild
/// functions for the screens. Four operations are guarded against a second press; their flag is cleared on every way
/// out, a cancelled caller's too. Only searches cancel one another.
class GuildModel final : public IGuildModel, public IInitializable, public TaskOwner {
public:
    // The member initialisers below run as part of this constructor, so the injected references
    // are bound before Initialize can be called.
    GuildModel();

    void Initialize() override;

    const ReactiveProperty<GuildMembershipState>& State() const override { return _state; }
    Observable<std::string> OnShowGuildInfo() const override { return _showGuildInfo; }
    // The property holds an empty optional until a search has stored an answer, so readers must
    // handle that case.
    const ReactiveProperty<std::optional<SearchGuildResponse>>& LastSearchResult() const override {
        return _lastSearchResult;
    }
    const ReactiveProperty<CurrentGuildValue>& CurrentGuild() const override { return _currentGuild; }
    const ReactiveProperty<bool>& IsSearchInProgress() const override { return _isSearchInProgress; }
    const ReactiveProperty<bool>& IsUnlocked() const override { return _isUnlocked; }

    // Takes no token, unlike JoinGuild, so a caller cannot cancel it through this call. The
    // request is passed by value, which lets the task keep it after the caller's own copy is gone.
    Task<BackendResult<>> CreateGuild(CreateGuildRequest request) override;
    Task<BackendResult<JoinGuildResponse>> JoinGuild(std::string guildId, std::string message,
                                                     CancellationToken token) override;
    // Publishes the id and does nothing else: the followed guild and its listener stay as they
    // are, so the id may be that of another guild.
    void ShowGuildInfo(std::string guildId) override { _showGuildInfo.OnNext(guildId); }
    void SearchGuild(std::string searchText) override;
    Task<BackendResult<LeaveGuildResponse>> LeaveGuild(bool isConfirmation) override;
    Task<BackendResult<>> AcceptUserToGuild(std::string documentId, CancellationToken token) override;
    Task<BackendResult<>> DeclineUserFromGuild(std::string documentId, CancellationToken token) override;
    Task<BackendResult<>> KickUser(std::string userId, CancellationToken token) override;
    Task<BackendResult<>> PromoteUser(std::string userId, CancellationToken token) override;
    Task<BackendResult<>> DemoteUser(std::string userId, CancellationToken token) override;
    Task<BackendResult<>> SendGuildMessage(std::string message, GuildChatMessageType type,
                                           CancellationToken token) override;
    std::optional<GuildMemberInfo> TryGetGuildMemberInfo(const std::string& userId) const override;
    Task<BackendResult<>> ChangeGuildInfo(ChangeGuildInfoRequest request) override;
    bool IsUserBattlePassOwner(const std::string& userId) const override;
    Task<std::vector<GuildLeaderboardDTO>> LeaderboardDtos(CancellationToken token) override;
    Task<bool> TryToClaim(std::string messageId, GuildChatMessageType type, TransactionData transaction) override;
    bool CanBecomeLeader() const override;
    Task<BackendResult<>> TakeOverGuild(CancellationToken token) override;
    void UpdateSearchParameters(std::string languageCode, GuildStatusType guildStatus, SearchGuildActivityType activity,
                                int minPoints) override;

private:
    void OnSocialData(const SocialData& data);
    void Listen(const std::string& guildId);
    void StopListening();
    Task<> RunSearch();
    // Both ids are optional because the public calls identify their target in two ways: accepting
    // and declining take a document id, while kicking, promoting and demoting take a user id.
    Task<BackendResult<>> Manage(GuildUserManageRequestType type, std::optional<std::string> userId,
                                 std::optional<std::string> documentId, CancellationToken token);
    std::string GuildsCollection() const;
    Task<bool> SendGiftClaim(std::string requestId);
    void ResendGiftClaims();

    ISocialModel& _social = Inject();
    ICloudSdkService& _cloud = Inject();
    IBackendService& _backend = Inject();
    ILocalizationService& _localization = Inject();
    IProgressPersistence& _progress = Inject();
    const FeatureUnlockConfig& _unlocks = Inject();
    ITransactionProcessor& _transactions = Inject();
    ISavegameService& _savegames = Inject();
    GuildGiftClaimLedger& _giftClaims = Inject();
    const BoundSavegame& _bound = Inject();
    IRemoteConfigService& _remoteConfig = Inject();
    IServerTimeProvider& _serverTime = Inject();
    const IEnvironmentProvider& _environment = Inject();
    const IClock& _clock = Inject();
    ILogger& _logger = Inject();
    IDisposer& _disposer = Inject();
    // Built from _disposer, so it has to stay declared after it; moved above, it would be given a
    // reference that is not bound yet.
    TransientDisposer _searches{_disposer};

    ReactiveProperty<GuildMembershipState> _state{GuildMembershipState::Unknown};
    ReactiveProperty<CurrentGuildValue> _currentGuild;
    ReactiveProperty<std::optional<SearchGuildResponse>> _lastSearchResult;
    ReactiveProperty<bool> _isSearchInProgress{false};
    ReactiveProperty<bool> _isUnlocked{false};
    Subject<std::string> _showGuildInfo;
    std::optional<std::string> _guildId;
    Disposable _listener;
    // Kept between calls because RunSearch takes no arguments, while the text and the filters
    // arrive through separate methods.
    GuildSearchRequest _searchRequest;
    // Plain flags without a lock, so the guarded operations have to be started from one thread.
    bool _isCreating = false;
    bool _isChangingInfo = false;
    bool _isJoining = false;
    bool _isLeaving = false;
    bool _hasResentGiftClaims = false;
};

} // namespace brackwold
