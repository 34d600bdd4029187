/*
 * Turns invitation links into join requests and builds the link that invites others. A link that
 * arrives, or that was pending at the start, goes through Handle to a coroutine that checks the
 * unlock, waits for the membership to be known and then asks the guild model to join. The outcome
 * reaches the player as a message, or the log when it isn't one of the expected refusals.
 */
#include "game/online/guilds/guild_deep_link_model.h"

#include "base/format/format_text.h"
#include "base/tasks/waits.h"
#include "base/text/url.h"
#include "game/app/app_config.h"
#include "game/app/links/i_deep_link_service.h"
#include "game/app/logging/i_logger.h"
#include "game/localisation/script_localization.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/online/guilds/i_guild_model.h"
#include "game/ui/format/label_formatter.h"
#include "game/ui/messages/i_generic_message_service.h"

namespace brackwold {

namespace {

/// A query value with its spaces as "+".
std::string EscapeName(std::string_view name) {
    std::string escaped = EscapeUrl(name);
    // "Red%20Fox" becomes "Red+Fox". The search goes on at the character after the new plus, since
    // the replacement shortens the text in place.
    for (std::size_t at = escaped.find("%20"); at != std::string::npos; at = escaped.find("%20", at + 1))
        escaped.replace(at, 3, "+");
    return escaped;
}

} // namespace

GuildDeepLinkModel::GuildDeepLinkModel() {
    _logger.SetTag("GuildDeepLinkModel");
}

void GuildDeepLinkModel::Initialize() {
    // Links that arrive from now on come through this subscription; those already in the
    // collection raise no add event and are handled below.
    _deepLinks.DeeplinkUrls()
        .ObserveAdd()
        .Subscribe([this](const CollectionEvent<DeepLink>& added) { Handle(added.Value); })
        .AddTo(_disposer);
    // Taken whole first: the first handling clears the collection.
    const std::vector<DeepLink> pending(_deepLinks.DeeplinkUrls().begin(), _deepLinks.DeeplinkUrls().end());
    for (const DeepLink& parts : pending)
        Handle(parts);
}

void GuildDeepLinkModel::Handle(const std::vector<std::string>& parts) {
    // A command without a guild's id names nothing to join.
    if (parts.size() >= 2 && parts[0] == JoinGuildMethod && !parts[1].empty())
        OnDeepLinkJoinGuild(parts[1]).Forget();
}

// Before the guild's document has been read the link still carries the guild's id, with an empty
// name and tag 0.
std::string GuildDeepLinkModel::GetJoinGuildLink() const {
    const CurrentGuildValue& current = _guild.CurrentGuild().Value();
    // A link, not a label: its name is escaped as a link's part.
    const std::string name = current.GuildInfo ? Written(current.GuildInfo->Name) : "";
    const int tag = current.GuildInfo ? current.GuildInfo->Tag : 0;
    return FormatText(_app.GuildInvitation, current.GuildId, EscapeName(name), tag);
}

// The id is taken by value: the coroutine clears the links it came from and may run on long after
// its caller has returned.
Task<> GuildDeepLinkModel::OnDeepLinkJoinGuild(std::string guildId) {
    _deepLinks.ClearDeepLinks();
    if (!_guild.IsUnlocked().Value()) {
        // A player below the unlock chapter still sees the guild, with the chapter to reach, but
        // no join is sent.
        _guild.ShowGuildInfo(guildId);
        _messages.ShowError(Formatter::ReachChapter(_unlocks.GuildUnlockChapter));
        co_return;
    }
    // At a cold start from a link the membership is often still Unknown, and a join sent then
    // could come from a player who already has a guild.
    co_await AwaitUntil([this] { return _guild.State().Value() != GuildMembershipState::Unknown; }, _disposer.Token());
    if (_guild.State().Value() == GuildMembershipState::NoGuild)
        co_await TryJoinGuild(std::move(guildId));
    else
        _messages.ShowError(ScriptLocalization::guild_cant_join_already_in_guild());
}

Task<> GuildDeepLinkModel::TryJoinGuild(std::string guildId) {
    const auto result =
        co_await _guild.JoinGuild(guildId, ScriptLocalization::guild_join_guild_deep_link_msg(), _disposer.Token());
    // Shown after the answer and whatever it was, so JoinGuild gets a copy of the id and not the
    // moved string.
    _guild.ShowGuildInfo(guildId);
    if (result.Success()) {
        _messages.ShowMessage(ScriptLocalization::info(),
                              result.Data.GuildJoinStatusType == GuildJoinStatusType::WaitingForApproval
                                  ? ScriptLocalization::guild_waiting_approval()
                                  : ScriptLocalization::guild_joined());
        co_return;
    }
    const bool isRefusal = result.ResultType == BackendResultType::BackendErrorCode;
    // ErrorCode counts as a response code only when the backend itself refused. Any other failure,
    // such as a time-out, is mapped to None and so reaches the default branch, where its
    // ResultType is logged instead.
    switch (isRefusal ? static_cast<BackendResponseCodes>(result.ErrorCode) : BackendResponseCodes::None) {
    case BackendResponseCodes::GuildDoesNotExist:
        _messages.ShowError(ScriptLocalization::guild_does_not_exist());
        break;
    case BackendResponseCodes::GuildIsFull: _messages.ShowError(ScriptLocalization::guild_is_full()); break;
    case BackendResponseCodes::UserOnGuildJoiningCooldown:
        _messages.ShowError(ScriptLocalization::guild_join_cooldown());
        break;
    default: {
        const std::string why = isRefusal ? fmt::format("{}", static_cast<BackendResponseCodes>(result.ErrorCode))
                                          : fmt::format("{}", result.ResultType);
        // An outage, or the account's calls of a minute used up, is the service's answer: the link may be opened again.
        if (result.IsServiceAnswer())
            _logger.Warning("Failed: {}", why);
        else
            _logger.Error("Failed: {}", why);
    }
    }
}

} // namespace brackwold
