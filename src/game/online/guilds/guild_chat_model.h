#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposable.h"
#include "game/online/guilds/i_guild_chat_model.h"

#include <optional>
#include <vector>

namespace brackwold {

class IBackendService;
class ICloudSdkService;
class IEnvironmentProvider;
class IGuildModel;
class ILogger;
class IDisposer;
class IRemoteConfigService;
struct CloudDocument;

/// Follows the chat of the guild that the guild model names, with one live query of its newest lines. Every snapshot
/// is the whole chat and makes a new dictionary. It never writes: lines come back through the listener.
class GuildChatModel final : public IGuildChatModel, public ICheatGuild, public IInitializable {
public:
    void Initialize() override;

    const ReactiveProperty<std::shared_ptr<const GuildChat>>& Documents() const override { return _documents; }
    void SpyOnGuild(const std::string& guildId) override { OnGuildIdChanged(guildId); }

    /// The chat that a snapshot gives: each line that reads, and of each member's gift requests the newest one.
    static GuildChat FromSnapshot(const std::vector<CloudDocument>& documents, ILogger* logger);

private:
    void OnGuildIdChanged(const std::string& guildId);
    void DetachListener();
    void ListenToGuildChat(const std::string& guildId);

    IRemoteConfigService& _remoteConfig = Inject();
    ICloudSdkService& _cloud = Inject();
    IBackendService& _backend = Inject();
    IGuildModel& _guild = Inject();
    const IEnvironmentProvider& _environment = Inject();
    ILogger& _logger = Inject();
    IDisposer& _disposer = Inject();
    const std::shared_ptr<const GuildChat> _empty = std::make_shared<const GuildChat>();
    ReactiveProperty<std::shared_ptr<const GuildChat>> _documents{_empty};
    Disposable _listener;
    std::optional<std::string> _followedId;
};

} // namespace brackwold
