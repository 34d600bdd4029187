#pragma once

#include "base/inject/inject.h"
#include "base/tasks/task.h"
#include "base/tasks/task_owner.h"
#include "game/online/guilds/panel/i_guild_notification_model.h"

namespace brackwold {

class IDisposer;
class IGuildChatModel;
class IGuildModel;
class IGuildPersistence;
class IInboxModel;
class IShopModel;

/// Only ClearUnreadMessages puts the unread mark out: a chat that empties, as when the player leaves, does not.
class GuildNotificationModel final : public IGuildNotificationModel, public IInitializable {
public:
    void Initialize() override;
    const ReactiveProperty<bool>& HasUnreadMessages() const override { return _hasUnreadMessages; }
    const ReactiveProperty<bool>& ShowNotification() const override { return _showNotification; }
    void ClearUnreadMessages() override;

private:
    IGuildChatModel& _chat = Inject();
    IInboxModel& _inbox = Inject();
    IGuildPersistence& _persistence = Inject();
    IDisposer& _disposer = Inject();
    ReactiveProperty<bool> _hasUnreadMessages{false};
    ReactiveProperty<bool> _showNotification{false};
};

/// Tells the guild of a bought guild event offer: the purchase queues its gift in the savegame, and this posts it as
/// soon as the player is in a guild. A gift stays queued, across restarts, until a post has succeeded.
class GuildOfferSendMessageModel final : public IInitializable, public TaskOwner {
public:
    void Initialize() override;

    /// The JSON list of the offer's guild payouts, or nothing when no guild event offer has that id.
    std::optional<std::string> GuildGiftPayload() const;

private:
    Task<> SendGuildIapGiftAsync();

    IGuildModel& _guild = Inject();
    IGuildPersistence& _persistence = Inject();
    IShopModel& _shop = Inject();
    IDisposer& _disposer = Inject();
    bool _sending = false;
};

} // namespace brackwold
