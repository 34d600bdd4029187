#pragma once

#include "base/inject/inject.h"
#include "base/tasks/task.h"
#include "base/tasks/task_owner.h"
#include "game/online/guilds/i_guild_deep_link_model.h"

namespace brackwold {

class IDeepLinkService;
class IGenericMessageService;
class IGuildModel;
class IDisposer;
class ILogger;
struct AppConfig;
struct FeatureUnlockConfig;

/// Answers "joinGuild#ID" links: it shows the guild and, when the player may and is in no guild, asks to join it. Each
/// handling clears every pending link, so a command is handled once.
class GuildDeepLinkModel final : public IGuildDeepLinkModel, public IInitializable, public TaskOwner {
public:
    GuildDeepLinkModel();

    void Initialize() override;
    std::string GetJoinGuildLink() const override;

private:
    void Handle(const std::vector<std::string>& parts);
    Task<> OnDeepLinkJoinGuild(std::string guildId);
    Task<> TryJoinGuild(std::string guildId);

    IGuildModel& _guild = Inject();
    IDeepLinkService& _deepLinks = Inject();
    const AppConfig& _app = Inject();
    IGenericMessageService& _messages = Inject();
    const FeatureUnlockConfig& _unlocks = Inject();
    IDisposer& _disposer = Inject();
    ILogger& _logger = Inject();
};

} // namespace brackwold
