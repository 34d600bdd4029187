#pragma once

#include "backend/protocol/guild_documents.h"
#include "base/inject/inject.h"
#include "base/lifetime/disposable.h"
#include "base/tasks/task.h"
#include "base/tasks/task_owner.h"
#include "game/economy/item_dto.h"

#include <string>

// The chat lines that do more than show a text. Each presenter serves one line from one rebuild of the chat to the
// next: the panel's chat disposer ends it, and a claim or decision that answers later leaves the view, which by then
// may show another line, alone.
namespace brackwold {

class AchievementMessageView;
class BattlePassChatMessageView;
class GuildChatMessageView;
class IDisposer;
class IGuildModel;
class IPlayerProfileTrigger;
class IScalableRewardsCalculator;
class ISocialModel;
class IEnvironmentProvider;
class ItemCatalog;
class RequestGiftChatMessageView;
class ShareRunChatMessageView;
struct AreaConfig;
struct GuildConfig;
struct HeroConfig;
struct PowerUpsConfig;
struct StatisticsRequest;
template <class T>
class PanelTrigger;

/// The common part: the line, its view, and whether the chat has moved on since.
class GuildChatMessagePresenterBase : public ISetup, public IDisposable, public TaskOwner {
public:
    GuildChatMessagePresenterBase(std::string messageId, const MessageContent& message, IDisposer& disposer);
    void Dispose() override { _ended = true; }

protected:
    const std::string& MessageId() const { return _messageId; }
    const MessageContent& Message() const { return _message; }
    const UserInfo& FirstMember() const { return _message.Members.front(); }
    std::string FirstMemberId() const { return FirstMember().UserId.value_or(""); }
    bool HasEnded() const { return _ended; }
    IDisposer& Disposer() const { return _disposer; }

private:
    std::string _messageId;
    MessageContent _message;
    IDisposer& _disposer;
    bool _ended = false;
};

/// An applicant's request to join, which officers and above accept or decline. Members without that right do not see
/// it at all.
class RequestJoinMessagePresenter final : public GuildChatMessagePresenterBase {
public:
    RequestJoinMessagePresenter(std::string messageId, const MessageContent& message, GuildChatMessageView& view,
                                IDisposer& disposer);
    void Setup() override;

private:
    Task<> Decide(bool accept);
    void SetButtonsInteractable(bool interactable);

    GuildChatMessageView& _view;
    IGuildModel& _guild = Inject();
    ISocialModel& _social = Inject();
};

/// A member's gift request: how many have helped, and the help button for those who still may.
class RequestGiftChatMessagePresenter final : public GuildChatMessagePresenterBase {
public:
    RequestGiftChatMessagePresenter(std::string messageId, const MessageContent& message,
                                    RequestGiftChatMessageView& view, IDisposer& disposer);
    void Setup() override;

private:
    Task<> ClaimRewards();

    RequestGiftChatMessageView& _view;
    IGuildModel& _guild = Inject();
    ISocialModel& _social = Inject();
    const GuildConfig& _config = Inject();
    const ItemCatalog& _items = Inject();
    IPlayerProfileTrigger& _profiles = Inject();
    IScalableRewardsCalculator& _rewards = Inject();
};

/// A member bought the premium pass: the others claim its gift once.
class BattlePassChatMessagePresenter final : public GuildChatMessagePresenterBase {
public:
    BattlePassChatMessagePresenter(std::string messageId, const MessageContent& message,
                                   BattlePassChatMessageView& view, IDisposer& disposer);
    void Setup() override;

private:
    ItemList Gift() const;
    Task<> ClaimRewards();

    BattlePassChatMessageView& _view;
    IGuildModel& _guild = Inject();
    ISocialModel& _social = Inject();
    const GuildConfig& _config = Inject();
    IPlayerProfileTrigger& _profiles = Inject();
    IScalableRewardsCalculator& _rewards = Inject();
};

/// A shared run, which opens its statistics. A run from a later release, or in another form, is not shown.
class ShareRunMessagePresenter final : public GuildChatMessagePresenterBase {
public:
    ShareRunMessagePresenter(std::string messageId, const MessageContent& message, ShareRunChatMessageView& view,
                             IDisposer& disposer);
    void Setup() override;

private:
    ShareRunChatMessageView& _view;
    IGuildModel& _guild = Inject();
    IPlayerProfileTrigger& _profiles = Inject();
    PanelTrigger<StatisticsRequest>& _statistics = Inject();
    const AreaConfig& _areas = Inject();
    const IEnvironmentProvider& _environment = Inject();
    const PowerUpsConfig& _powerUps = Inject();
    const HeroConfig& _heroes = Inject();
};

using IRequestJoinMessagePresenterFactory =
    IFactory<RequestJoinMessagePresenter&, std::string, const MessageContent&, GuildChatMessageView&, IDisposer&>;
using IRequestGiftChatMessagePresenterFactory =
    IFactory<RequestGiftChatMessagePresenter&, std::string, const MessageContent&, RequestGiftChatMessageView&,
             IDisposer&>;
using IBattlePassChatMessagePresenterFactory = IFactory<BattlePassChatMessagePresenter&, std::string,
                                                        const MessageContent&, BattlePassChatMessageView&, IDisposer&>;
using IShareRunMessagePresenterFactory =
    IFactory<ShareRunMessagePresenter&, std::string, const MessageContent&, ShareRunChatMessageView&, IDisposer&>;

} // namespace brackwold
