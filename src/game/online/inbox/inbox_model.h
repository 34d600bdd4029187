#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposable.h"
#include "base/tasks/task_owner.h"
#include "game/meta/rewards/reward_panel_triggers.h"
#include "game/online/inbox/i_inbox_model.h"

namespace brackwold {

class BoundSavegame;
class IBackendService;
class IBattlePassPersistence;
class ICloudSdkService;
class IEnvironmentProvider;
class IServerTimeProvider;
class ISocialModel;
class ITimeProvider;
class ITransactionProcessor;
class ILogger;
class IAdventurePersistence;
class ICurrenciesPersistence;
class IIapCatalogue;
class IIapPayoutProvider;
class IIapPersistence;
class TalentsPersistence;
class ItemCatalog;
class InboxClaimLedger;
class InboxMessageFilters;

/// Merges the global inbox (a live query of the messages that expire last) with the personal one of the social
/// document, keeps out what the player deleted, what the filters do not let through and what the game cannot pay,
/// claims auto-collected messages by itself, and grants what a claim collects. It marks nothing itself: the marks
/// come back with the social document. A claim that got no answer waits in the ledger, which the savegame keeps: once
/// the social document of the account that made it shows that it went through, in this start or a later one, it is
/// sent again with its request id, and the service answers with what it paid, which is granted once.
class InboxModel final : public IInboxModel, public IInitializable, public TaskOwner {
public:
    static constexpr int GlobalMessagesKept = 50;

    InboxModel();
    void Initialize() override;

    Task<> ClaimGuildGifts() override;
    const ReactiveProperty<bool>& IsGameBlockingActive() const override { return _isGameBlocking; }
    const ReactiveProperty<InboxEntries>& Messages() const override { return _messages; }
    const ReactiveProperty<InboxEntries>& GuildGiftMessages() const override { return _guildGifts; }
    void SetMessageRead(const InboxEntry& entry) override;
    Task<bool> ClaimMessage(InboxEntry entry, TransactionSource source, bool showRewards) override;
    Task<bool> DeleteMessage(InboxEntry entry) override;

private:
    void SetupGlobalInboxListener();
    void DetachListener();
    void OnSocialDataUpdated();
    std::vector<InboxEntry> SanitizeGlobalInbox(const std::vector<InboxEntry>& messages) const;
    bool CanPay(const InboxMessageData& message) const;
    void Merge();
    Task<bool> ClaimMessages(InboxType type, std::vector<std::string> ids, bool showItems, TransactionSource source);
    /// Sends a claim of the ledger and grants its answer, unless another answer to it came first. Without an answer,
    /// it is sent once more at once when the social document already shows that it went through.
    Task<bool> SendClaim(std::string requestId, bool mayResend);
    /// Whether the social document shows the claim done: its messages claimed, or gone as claimed ones go.
    bool ShowsClaimed(const std::vector<std::string>& ids, InboxType type) const;
    void ResendClaimsThatWentThrough();
    /// Pays a claim's answer in one transaction: what it gives, what it takes back, and the web orders among the
    /// claimed messages, which are recorded as delivered.
    void Grant(const InteractMessageContentResponse& response, bool showItems, TransactionSource source,
               const std::vector<std::string>& ids);
    Task<> TryAutoCollect();
    /// A negative amount of an item that is no currency takes back what an earlier message or purchase gave.
    void Revoke(const MsgItemDto& item);

    IBackendService& _backend = Inject();
    InboxClaimLedger& _claims = Inject();
    const InboxMessageFilters& _filters = Inject();
    const BoundSavegame& _bound = Inject();
    ICloudSdkService& _cloud = Inject();
    ISocialModel& _social = Inject();
    ITransactionProcessor& _transactions = Inject();
    IRewardsReceivedTrigger& _rewards = Inject();
    const ItemCatalog& _catalog = Inject();
    IBattlePassPersistence& _battlePass = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    IIapPersistence& _iapPersistence = Inject();
    IAdventurePersistence& _adventure = Inject();
    TalentsPersistence& _talents = Inject();
    const IIapCatalogue& _iaps = Inject();
    const IIapPayoutProvider& _payouts = Inject();
    const IEnvironmentProvider& _environment = Inject();
    const ITimeProvider& _time = Inject();
    const IServerTimeProvider& _serverTime = Inject();
    ILogger& _logger = Inject();
    IDisposer& _disposer = Inject();
    ReactiveProperty<InboxEntries> _messages{std::make_shared<const std::vector<InboxEntry>>()};
    ReactiveProperty<InboxEntries> _guildGifts{std::make_shared<const std::vector<InboxEntry>>()};
    ReactiveProperty<bool> _isGameBlocking{false};
    std::vector<InboxEntry> _personal, _invisible, _received, _global;
    Disposable _listener;
    bool _autoCollectInProgress = false;
};

} // namespace brackwold
