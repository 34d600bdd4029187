/*
 * Keeps the player's guild membership current and carries the guild's calls to the backend. The
 * social document names the guild; a change of that id replaces the live listener on the guild's
 * document, and its snapshots set the current guild and the Joined state. Calls that create, join
 * or leave don't touch this state themselves: the change comes back through the social document.
 * Gift claims take a longer path, through a ledger in the savegame, so that a claim without an
 * answer can be sent again and is paid once.
 */
#include "game/online/guilds/guild_model.h"

#include "backend/protocol/backend_paths.h"
#include "base/json/data_error.h"
#include "base/json/json.h"
#include "base/lifetime/disposable.h"
#include "base/time/i_clock.h"
#include "game/app/logging/i_logger.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/transaction_data.h"
#include "game/localisation/i_localization_service.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/online/backend/i_backend_service.h"
#include "game/online/cloud/i_cloud_clients.h"
#include "game/online/cloud/i_cloud_sdk_service.h"
#include "game/online/guilds/guild_gift_claims.h"
#include "game/online/i_server_time_provider.h"
#include "game/online/remote_config/i_remote_config_service.h"
#include "game/online/social/i_social_model.h"
#include "game/persistence/bound_savegame.h"
#include "game/persistence/i_savegame_service.h"
#include "game/shop/battle_pass/battle_pass_data.h"

#include <algorithm>

namespace brackwold {

namespace {

/// Raises a guard's flag, and lowers it on every way out of its call: an answer, an exception, or the coroutine's
/// end when its caller's lifetime ends first.
auto GuardFlag(bool& flag) {
    // The flag is held by reference, so it must outlive the guard. Callers keep the guard in a
    // named local, as a discarded one would lower the flag at once.
    flag = true;
    return Finally([&flag] { flag = false; });
}

// Answers a second call while the first is still out, without calling the backend.
template <typename T>
BackendResult<T> AlreadyInProgress(const char* message) {
    return BackendStatus::CreateException(message);
}

} // namespace

GuildModel::GuildModel() {
    _logger.SetTag("GuildModel");
    // The search that an empty text sends before any filter was chosen: open guilds in the
    // player's language, of any activity.
    _searchRequest = {.Name = "",
                      .Language = std::string(GetLanguageCode(_localization.CurrentLanguageType())),
                      .GuildStatus = static_cast<int>(GuildStatusType::Open),
                      .Activity = static_cast<int>(SearchGuildActivityType::Any),
                      .MinPoints = 0};
}

void GuildModel::Initialize() {
    // The listener's callbacks hold this model, so they must end with its scope.
    _disposer.OnDisposal([this] { StopListening(); });
    // Only the normal mode's chapter unlocks guilds. With an unlock chapter of 5, chapter 4 gives
    // false and 5 true.
    _progress.Normal()
        .CurrentChapter()
        .Subscribe([this](int chapter) { _isUnlocked.Set(chapter >= _unlocks.GuildUnlockChapter); })
        .AddTo(_disposer);
    _social.Data()
        .Subscribe([this](const std::shared_ptr<const SocialData>& data) { OnSocialData(*data); })
        .AddTo(_disposer);
}

// Runs on every change of the social data, though most changes leave the guild's id alone; the
// listener is then kept, as a new one would read the document again.
void GuildModel::OnSocialData(const SocialData& data) {
    const std::string guildId = data.GuildId.value_or("");
    // An absent id and an empty one count as different, so that the first empty value still stops a listener.
    if (!_guildId || *_guildId != guildId) {
        _guildId = guildId;
        // The old listener goes first, so that a late snapshot of the former guild can't overwrite
        // the new one.
        StopListening();
        if (!guildId.empty())
            Listen(guildId);
    }
    if (data.IsInitialized)
        ResendGiftClaims();
    // In a guild, the listener sets the state. Until its first snapshot the previous guild and
    // state stay as they are.
    if (data.IsInitialized && !guildId.empty())
        return;
    _currentGuild.Set({"", nullptr});
    _state.Set(data.IsInitialized ? GuildMembershipState::NoGuild : GuildMembershipState::Unknown);
}

std::string GuildModel::GuildsCollection() const {
    return _backend.UseProductionServerSettings() ? DocumentStorePaths::GuildsProduction
                                                  : DocumentStorePaths{_environment.IsDebugBuild()}.Guilds();
}

// Without a document store nothing is attached, and the state stays what it was.
void GuildModel::Listen(const std::string& guildId) {
    IDocumentStoreClient* documents = _cloud.DocumentStore();
    if (!documents)
        return;
    _listener = documents->Listen(
        GuildsCollection() + "/" + guildId,
        [this, guildId](const std::optional<CloudDocument>& document) {
            std::shared_ptr<const GuildInfo> info;
            if (document) {
                try {
                    info =
                        std::make_shared<const GuildInfo>(ParseRecord<GuildInfo>(document->Json, JsonFormat::Wire()));
                } catch (const DataError& error) {
                    _logger.Error("The guild document does not read: {}", error.what());
                }
            }
            // A missing or unreadable document still means membership, with a null GuildInfo that
            // readers must check for. The guild is set before the state, because code that waits
            // for the state reads the id straight after.
            _currentGuild.Set({guildId, std::move(info)});
            _state.Set(GuildMembershipState::Joined);
        },
        [this](const CloudError& error) { _logger.Log("The guild document's listener ended: {}", error.what()); });
}

void GuildModel::StopListening() {
    _listener.Dispose();
    _listener = {};
}

// The flag makes a double tap send one request. The backend's answer goes to the caller unchanged.
Task<BackendResult<>> GuildModel::CreateGuild(CreateGuildRequest request) {
    if (_isCreating)
        co_return AlreadyInProgress<EmptyResponse>("Create guild already in progress");
    const auto guard = GuardFlag(_isCreating);
    co_return co_await _backend.CreateGuild(std::move(request), _disposer.Token());
}

Task<BackendResult<>> GuildModel::ChangeGuildInfo(ChangeGuildInfoRequest request) {
    if (_isChangingInfo)
        co_return AlreadyInProgress<EmptyResponse>("Update guild info already in progress");
    const auto guard = GuardFlag(_isChangingInfo);
    co_return co_await _backend.ChangeGuildInfo(std::move(request), _disposer.Token());
}

// Uses the caller's token and not the disposer's, so the caller decides how long the join may run.
Task<BackendResult<JoinGuildResponse>> GuildModel::JoinGuild(std::string guildId, std::string message,
                                                             CancellationToken token) {
    if (_isJoining)
        co_return AlreadyInProgress<JoinGuildResponse>("Join guild already in progress");
    const auto guard = GuardFlag(_isJoining);
    // The backend takes the name and picture from the caller's own document; these are only what the player sees.
    const auto data = _social.Data().Value();
    co_return co_await _backend.JoinGuild(
        {std::move(guildId), std::move(message), WrittenOrNone(data->Name), data->Picture}, token);
}

Task<BackendResult<LeaveGuildResponse>> GuildModel::LeaveGuild(bool isConfirmation) {
    if (_isLeaving)
        co_return AlreadyInProgress<LeaveGuildResponse>("Leave guild already in progress");
    const auto guard = GuardFlag(_isLeaving);
    co_return co_await _backend.LeaveGuild(_guildId.value_or(""), isConfirmation, _disposer.Token());
}

// A text replaces the whole request, filters included. An empty text repeats the last request,
// whether it was a name or filters.
void GuildModel::SearchGuild(std::string searchText) {
    if (!searchText.empty())
        _searchRequest = {.Name = std::move(searchText), .Language = "", .GuildStatus = -1, .Activity = -1};
    RunSearch().Forget();
}

// Clears the name: a request searches by name or by filters, not by both.
void GuildModel::UpdateSearchParameters(std::string languageCode, GuildStatusType guildStatus,
                                        SearchGuildActivityType activity, int minPoints) {
    _searchRequest = {.Name = "",
                      .Language = std::move(languageCode),
                      .GuildStatus = static_cast<int>(guildStatus),
                      .Activity = static_cast<int>(activity),
                      .MinPoints = minPoints};
    RunSearch().Forget();
}

Task<> GuildModel::RunSearch() {
    // Cancels the search before this one; the token for the new call must be taken after it.
    _searches.Clear();
    _isSearchInProgress.Set(true);
    // A newer search cancels this one, which the backend client answers as a time-out.
    const auto result = co_await _backend.SearchGuild(_searchRequest, _searches.Token());
    // A failed or cancelled search leaves the earlier results in place. Only when there are none
    // is an empty list set, so that subscribers have a result to show.
    if (result.Success())
        _lastSearchResult.Set(result.Data);
    else if (!_lastSearchResult.Value() || !_lastSearchResult.Value()->Result)
        _lastSearchResult.Set(SearchGuildResponse{.Result = std::vector<SearchResponse>{}});
    _isSearchInProgress.Set(false);
}

// Accept and Decline name the document of a join request, the other types name the user; the
// unused one is nullopt. There is no in-progress flag here, so several members can be managed at
// the same time.
Task<BackendResult<>> GuildModel::Manage(GuildUserManageRequestType type, std::optional<std::string> userId,
                                         std::optional<std::string> documentId, CancellationToken token) {
    return _backend.ManageGuildUser({_guildId, std::move(userId), std::move(documentId), type}, token);
}

Task<BackendResult<>> GuildModel::AcceptUserToGuild(std::string documentId, CancellationToken token) {
    return Manage(GuildUserManageRequestType::Accept, std::nullopt, std::move(documentId), token);
}

Task<BackendResult<>> GuildModel::DeclineUserFromGuild(std::string documentId, CancellationToken token) {
    return Manage(GuildUserManageRequestType::Decline, std::nullopt, std::move(documentId), token);
}

Task<BackendResult<>> GuildModel::KickUser(std::string userId, CancellationToken token) {
    return Manage(GuildUserManageRequestType::Kick, std::move(userId), std::nullopt, token);
}

Task<BackendResult<>> GuildModel::PromoteUser(std::string userId, CancellationToken token) {
    return Manage(GuildUserManageRequestType::Promote, std::move(userId), std::nullopt, token);
}

Task<BackendResult<>> GuildModel::DemoteUser(std::string userId, CancellationToken token) {
    return Manage(GuildUserManageRequestType::Demote, std::move(userId), std::nullopt, token);
}

// For messages that pay nothing: no request id is sent and nothing is written to the ledger. A
// gift goes through TryToClaim instead.
Task<BackendResult<>> GuildModel::SendGuildMessage(std::string message, GuildChatMessageType type,
                                                   CancellationToken token) {
    return _backend.SendGuildMessage({_guildId, std::move(message), type}, token);
}

Task<BackendResult<>> GuildModel::TakeOverGuild(CancellationToken token) {
    return _backend.TakeOverGuild({_guildId}, token);
}

// Gives a copy, since the next snapshot replaces the guild's info. Nullopt means either that no
// info has been read or that the user isn't a member.
std::optional<GuildMemberInfo> GuildModel::TryGetGuildMemberInfo(const std::string& userId) const {
    const auto& info = _currentGuild.Value().GuildInfo;
    if (!info)
        return std::nullopt;
    const GuildMemberInfo* member = info->Members.Find(userId);
    return member ? std::optional(*member) : std::nullopt;
}

bool GuildModel::IsUserBattlePassOwner(const std::string& userId) const {
    if (userId.empty())
        return false;
    const std::optional<GuildMemberInfo> member = TryGetGuildMemberInfo(userId);
    // The namespace is needed: the bare name would find this method and hide the free function.
    return member && brackwold::IsUserBattlePassOwner(member->BattlePassData, _clock);
}

// A failed call gives an empty list, which the caller can't tell from an empty leaderboard; the
// reason is in the log.
Task<std::vector<GuildLeaderboardDTO>> GuildModel::LeaderboardDtos(CancellationToken token) {
    std::vector<GuildLeaderboardDTO> rows;
    const auto result = co_await _backend.RetrieveGuildLeaderboard({GuildLeaderboardType::Progression}, token);
    if (!result.Success()) {
        _logger.Write(result.IsServiceAnswer() ? LogType::Warning : LogType::Error,
                      "Failed to retrieve guild leaderboard", result.ErrorMessage);
        co_return rows;
    }
    std::vector<GuildLeaderboardEntry> entries = result.Data.Entries.value_or(std::vector<GuildLeaderboardEntry>{});
    // Highest progression first; equal guilds keep the order in which the service gave them.
    std::ranges::stable_sort(entries, std::greater{}, &GuildLeaderboardEntry::TotalGuildProgression);
    int rank = 0;
    int previous = -1;
    for (GuildLeaderboardEntry& entry : entries) {
        // Equal progressions share a rank and the next value takes the following one: 900, 900,
        // 700 become ranks 1, 1, 2.
        if (entry.TotalGuildProgression != previous)
            ++rank;
        // Read before the entry is moved into its row.
        previous = entry.TotalGuildProgression;
        const bool isPlayerGuild = _guildId && entry.GuildId == *_guildId;
        rows.push_back({rank, isPlayerGuild, std::move(entry), {}});
    }
    co_return rows;
}

// Writes the claim with its payout into the ledger, then sends it. The payout has to be stored
// because after a restart this transaction no longer exists. True means that the service took the
// claim; false covers a refusal, no answer and a replaced savegame.
Task<bool> GuildModel::TryToClaim(std::string messageId, GuildChatMessageType type, TransactionData transaction) {
    // The scene reloads on the savegame that replaced this one, whose chat offers the gift again.
    if (_bound.IsReplaced())
        co_return false;
    std::vector<StoredItem> payout;
    for (const ItemDto& item : transaction.Payout)
        payout.push_back(item.ToStored());
    co_return co_await SendGiftClaim(_giftClaims.Start({.UserId = _social.UserId(),
                                                        .GuildId = _guildId.value_or(""),
                                                        .MessageId = std::move(messageId),
                                                        .Type = type,
                                                        .Payout = std::move(payout),
                                                        .Source = transaction.Source}));
}

// Sends one claim of the ledger, for the first time or again, and pays it when the service
// accepts. The request id is what lets the service recognise a repeated claim.
Task<bool> GuildModel::SendGiftClaim(std::string requestId) {
    const GuildGiftClaimLedger::Claim* claim = _giftClaims.Find(requestId);
    if (!claim || _bound.IsReplaced())
        co_return false;
    // Everything is copied out of the claim before the first wait, because the ledger may change
    // meanwhile and leave the pointer dangling.
    SendGuildMessageRequest request{claim->GuildId, claim->MessageId, claim->Type, requestId};
    ItemList payout;
    for (const StoredItem& item : claim->Payout)
        payout.push_back(ItemDto::FromStored(item));
    const TransactionSource source = claim->Source;
    // Marks the claim as out, so that ResendGiftClaims passes over it. The guard below takes the
    // mark off on every way out.
    _giftClaims.BeginSending(requestId);
    // The ledger outlives this main screen, whose end cancels the call.
    GuildGiftClaimLedger& claims = _giftClaims;
    const Finally sent([&claims, requestId] { claims.EndSending(requestId); });
    const auto result = co_await _backend.SendGuildMessage(std::move(request), _disposer.Token());
    // The answer is held while a savegame is being adopted, until it is known which one the player keeps.
    co_await _bound.Settled();
    // What this scope would grant is lost with the reload; the claim waits in the adopted savegame.
    if (_bound.IsReplaced()) {
        _giftClaims.HandOver();
        co_return false;
    }
    if (!result.Success()) {
        // The service ran it and refused: the claim is over. With no answer it may have gone through, and waits.
        if (result.ResultType == BackendResultType::BackendErrorCode)
            _giftClaims.Finish(requestId);
        co_return false;
    }
    // Another answer to the same claim came first and was granted.
    if (!_giftClaims.Finish(requestId))
        co_return true;
    // Finish comes before the payment and succeeds for one answer only, so two answers to the same
    // claim pay once. The transaction is built from the ledger's copy, so a claim sent again pays
    // what the first try offered.
    _transactions.Process(TransactionData::Receive(payout, source), true, true, true);
    // The service has taken the claim and answers it again only with this: the gift must not wait for the next save.
    _savegames.Save();
    co_return true;
}

// Called whenever initialised social data arrives, even for a player without a guild, as a claim
// may come from a guild since left.
void GuildModel::ResendGiftClaims() {
    // Once for each main screen, when the account is known: a claim of another account waits for that one.
    if (_hasResentGiftClaims)
        return;
    _hasResentGiftClaims = true;
    const std::string userId = _social.UserId();
    // The ids are gathered first, since sending marks and finishes claims in the ledger that the
    // loop walks. Of three claims, one idle, one still being sent and one of another account, only
    // the idle one is sent.
    std::vector<std::string> resent;
    for (const GuildGiftClaimLedger::Claim& claim : _giftClaims.Pending())
        if (claim.UserId == userId && !_giftClaims.IsSending(claim.RequestId))
            resent.push_back(claim.RequestId);
    for (std::string& requestId : resent)
        SendGiftClaim(std::move(requestId)).Forget();
}

// Decides whether the player may take over the guild. Without a leader the answer is yes.
// Otherwise the leader must have been away for the allowed days, the player must be a member, and
// no active member may hold a higher role.
bool GuildModel::CanBecomeLeader() const {
    const auto& info = _currentGuild.Value().GuildInfo;
    if (!info)
        return false;
    const double maxInactiveDays = _remoteConfig.GuildMaxInactiveDaysLeader();
    // The last time received from the server, in the same milliseconds as LastOnline, and not the
    // device's clock.
    const std::int64_t now = _serverTime.LastReceivedTime().Value().ToUnixTimeMilliseconds();
    const auto isInactive = [&](const GuildMemberInfo& member) {
        // The limit itself counts as inactive: with 7 days, exactly 7.0 is enough and 6.9 isn't.
        return TimeSpan::FromMilliseconds(static_cast<double>(now - member.LastOnline)).TotalDays() >= maxInactiveDays;
    };
    const auto leader = std::ranges::find_if(
        info->Members, [](const auto& entry) { return entry.second.GuildRole == GuildRoleType::Leader; });
    if (leader == info->Members.end())
        return true;
    if (!isInactive(leader->second))
        return false;
    const GuildMemberInfo* own = info->Members.Find(_social.UserId());
    if (!own)
        return false;
    // With a limit of 7 days, a higher member seen 2 days ago blocks the player and one seen 9
    // days ago doesn't. Members of the same role don't block each other, so several may be allowed
    // at once.
    return std::ranges::none_of(info->Members, [&](const auto& entry) {
        const GuildMemberInfo& member = entry.second;
        return member.GuildRole != GuildRoleType::Leader && member.GuildRole > own->GuildRole && !isInactive(member);
    });
}

} // namespace brackwold
