/*
 * Keeps the chat of the player's current guild in _documents by listening to a query on the
 * document store. A change of guild id empties the chat, drops the old listener and starts a new
 * one; each snapshot is then parsed whole by FromSnapshot and replaces the previous chat. Lines
 * that do not parse or cannot be shown are skipped singly, so a bad line costs only itself.
 */
#include "game/online/guilds/guild_chat_model.h"

#include "backend/protocol/backend_paths.h"
#include "base/json/data_error.h"
#include "base/json/json.h"
#include "game/app/logging/i_logger.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/online/backend/i_backend_service.h"
#include "game/online/cloud/i_cloud_clients.h"
#include "game/online/cloud/i_cloud_sdk_service.h"
#include "game/online/guilds/i_guild_model.h"
#include "game/online/remote_config/i_remote_config_service.h"

#include <map>

namespace brackwold {

namespace {

/// Lines come from other players' clients through the backend; a line that cannot be shown is left out rather than
/// stop the chat.
bool IsShowable(const MessageContent& message) {
    // The order matters: front() is reached only when there is a member. FromSnapshot dereferences
    // that member's UserId on the strength of this check.
    return IsDefined(message.Type) && !message.Members.empty() && message.Members.front().UserId;
}

} // namespace

void GuildChatModel::Initialize() {
    _logger.SetTag("GuildChatModel");
    _disposer.OnDisposal([this] { DetachListener(); });
    _guild.CurrentGuild()
        .Subscribe([this](const CurrentGuildValue& current) {
            // A value that comes again with the same id is passed over; otherwise it would empty
            // the chat and restart the listener. While _followedId is unset, the first value goes
            // through, even with an empty id.
            if (_followedId && *_followedId == current.GuildId)
                return;
            OnGuildIdChanged(current.GuildId);
        })
        .AddTo(_disposer);
}

void GuildChatModel::OnGuildIdChanged(const std::string& guildId) {
    _followedId = guildId;
    DetachListener();
    if (!guildId.empty())
        ListenToGuildChat(guildId);
}

void GuildChatModel::DetachListener() {
    _documents.Set(_empty);
    _listener.Dispose();
    _listener = {};
}

void GuildChatModel::ListenToGuildChat(const std::string& guildId) {
    IDocumentStoreClient* documents = _cloud.DocumentStore();
    // Without a document store the chat stays empty, as DetachListener left it.
    if (!documents)
        return;
    const std::string guilds = _backend.UseProductionServerSettings()
                                   ? DocumentStorePaths::GuildsProduction
                                   : DocumentStorePaths{_environment.IsDebugBuild()}.Guilds();
    const DocumentQuery query{guilds + "/" + guildId + "/chat", "timestamp", std::nullopt,
                              _remoteConfig.GuildMaxChatMessages()};
    _listener = documents->ListenQuery(
        query,
        [this](const std::vector<CloudDocument>& snapshot) {
            _documents.Set(std::make_shared<const GuildChat>(FromSnapshot(snapshot, &_logger)));
        },
        [this](const CloudError& error) { _logger.Log("The guild chat's listener ended: {}", error.what()); });
}

// Works in two passes, since a member's newest request is known only after the last line is read.
// Requests by one member at times 5, 9 and 9 leave the second: 9 beats 5, and the third is not
// later than it. The logger may be null.
GuildChat GuildChatModel::FromSnapshot(const std::vector<CloudDocument>& documents, ILogger* logger) {
    GuildChat chat;
    // Of each member's gift requests only the newest stays; among equal times, the first.
    std::map<std::string, std::pair<std::string, std::int64_t>> newestRequest;
    for (const CloudDocument& document : documents) {
        MessageContent message;
        try {
            message = ParseRecord<MessageContent>(document.Json, JsonFormat::Wire());
        } catch (const DataError& error) {
            if (logger)
                logger->Warning("A chat line does not read: {}", error.what());
            continue;
        }
        if (!IsShowable(message) || chat.ContainsKey(document.Id))
            continue;
        if (message.Type == GuildChatMessageType::GiftRequest) {
            const std::string& requester = *message.Members.front().UserId;
            const auto [newest, isFirst] = newestRequest.try_emplace(requester, document.Id, message.Timestamp);
            if (!isFirst && message.Timestamp > newest->second.second)
                newest->second = {document.Id, message.Timestamp};
        }
        // Moved only after the gift request is recorded, because requester refers into the
        // message.
        chat.Add(document.Id, std::move(message));
    }
    GuildChat kept;
    for (auto& [id, message] : chat) {
        // The lookup cannot miss: the first pass recorded each gift request it added under the
        // same member's id.
        if (message.Type == GuildChatMessageType::GiftRequest &&
            newestRequest.at(*message.Members.front().UserId).first != id)
            continue;
        kept.Add(id, std::move(message));
    }
    return kept;
}

} // namespace brackwold
