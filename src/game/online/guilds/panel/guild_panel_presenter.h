#pragma once

#include "backend/protocol/guild_documents.h"
#include "base/lifetime/disposer.h"
#include "base/tasks/task.h"
#include "game/online/guilds/i_guild_chat_model.h"
#include "game/online/guilds/i_guild_model.h"
#include "game/online/guilds/panel/chat/guild_chat_message_presenters.h"
#include "game/online/guilds/panel/guild_panel_view.h"
#include "game/ui/panels/panel_presenter.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace brackwold {

class AchievementMessageView;
class BattlePassChatMessageView;
class Container;
class GuildRequestGiftSelectionItemView;
class IAudioService;
class IAuthenticationService;
class ICurrenciesPersistence;
class IGenericMessageService;
class IGuildGiftRequestModel;
class IGuildMissionModel;
class IGuildMissionsPanelModel;
class IGuildModel;
class IGuildNotificationModel;
class IGuildPersistence;
class IInboxModel;
class IJewelsModel;
class ILogger;
class ItemCatalog;
class IMainScreenButtons;
class IProgressPersistence;
class IRewardTargetsService;
class ITimeProvider;
class RequestGiftChatMessageView;
class ShareRunChatMessageView;
struct FeatureUnlockConfig;
struct LanguageConfig;
template <class T>
class IViewPool;

/// The home of the guild feature. Without a guild it searches and founds; in one it shows the guild's header and
/// chat, sends lines and gift requests, and leads to the missions, the shop and the ranking. The faces follow the
/// membership while the panel is closed too. Every text that players wrote is shown as plain text.
class GuildPanelPresenter final : public PanelPresenter<GuildPanelView> {
public:
    static constexpr float ToastSeconds = 3;

    void Initialize() override;
    Task<> OpenAsync() override;
    Task<> CloseAsync() override;

private:
    void InitializeView() override;
    void WireMissionsBadge();
    void OnStateChanged(GuildMembershipState state);
    void OnJoined();
    void UpdateCurrentGuildInfo(const CurrentGuildValue& current);
    void OnSearchComplete(const std::optional<SearchGuildResponse>& response);
    void OnChatUpdated(const GuildChat& chat);
    void ChimeForNewLines(const GuildChat& chat);
    /// Fills one line; the view it made, and the member its bubble shows, when it made one.
    GuildChatMessageView* SpawnMessage(const std::string& id, const MessageContent& message, std::string& profileId);
    GuildChatMessageView* SpawnSystemMessage(const std::string& id, const MessageContent& message,
                                             std::string& profileId);
    void SetupGiftRequestButton(GuildRequestGiftSelectionItemView& choice, int itemId, int amount, bool isUnlocked);
    void RefreshGiftRequestButton(DateTimeOffset now);
    Task<> SendMessage();
    Task<> RequestGift(int itemId, int amount);
    Task<> ClaimGift();

    Container& _container = Inject();
    IGuildModel& _guild = Inject();
    IGuildChatModel& _chat = Inject();
    IGuildMissionModel& _mission = Inject();
    IGuildNotificationModel& _notifications = Inject();
    IPlayerProfileTrigger& _profiles = Inject();
    IAuthenticationService& _authentication = Inject();
    IGenericMessageService& _messages = Inject();
    IAudioService& _audio = Inject();
    IRequestJoinMessagePresenterFactory& _requestJoinPresenters = Inject();
    IBattlePassChatMessagePresenterFactory& _battlePassPresenters = Inject();
    IRequestGiftChatMessagePresenterFactory& _giftPresenters = Inject();
    IShareRunMessagePresenterFactory& _shareRunPresenters = Inject();
    IRewardTargetsService& _rewardTargets = Inject();
    IProgressPersistence& _progress = Inject();
    IGuildGiftRequestModel& _giftRequests = Inject();
    IGuildMissionsPanelModel& _missionsPanel = Inject();
    const LanguageConfig& _languages = Inject();
    const GuildConfig& _config = Inject();
    IInboxModel& _inbox = Inject();
    ITimeProvider& _time = Inject();
    IJewelsModel& _jewels = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    IGuildPersistence& _persistence = Inject();
    const FeatureUnlockConfig& _unlocks = Inject();
    IMainScreenButtons& _buttons = Inject();
    const ItemCatalog& _items = Inject();
    ILogger& _logger = Inject();

    TransientDisposer _guildStateDisposer{Lifetime()};
    TransientDisposer _searchDisposer{Lifetime()};
    TransientDisposer _chatDisposer{Lifetime()};
    /// The lines of a kind that this release cannot show, each logged once however often the chat is rebuilt.
    std::set<std::string> _unsupportedLines;
    /// The time of the newest line of the guild's chat, once it has been read: the lines that come after it are new.
    std::optional<std::int64_t> _newestLine;

    IViewPool<GuildPreviewItemView>* _guildRows = nullptr;
    IViewPool<GuildChatMessageView>* _systemMessages = nullptr;
    IViewPool<GuildChatMessageView>* _textMessages = nullptr;
    IViewPool<GuildChatMessageView>* _requestJoinMessages = nullptr;
    IViewPool<BattlePassChatMessageView>* _battlePassMessages = nullptr;
    IViewPool<RequestGiftChatMessageView>* _giftMessages = nullptr;
    IViewPool<ShareRunChatMessageView>* _shareRunMessages = nullptr;
    IViewPool<AchievementMessageView>* _achievementMessages = nullptr;
};

} // namespace brackwold
