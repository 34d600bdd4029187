/*
 * Combines two sources, the global inbox's query and the social document, into the message list,
 * the guild gifts and the blocking flag. An update of either filters the global messages anew and
 * merges them with the personal ones; a social update also resends pending claims and starts
 * auto-collection. A claim passes from ClaimMessages into the ledger, through SendClaim to the
 * backend, and its answer through Grant into the economy. Finish on the ledger decides which
 * answer pays, so it must come before Grant.
 */
#include "game/online/inbox/inbox_model.h"

#include "backend/protocol/backend_paths.h"
#include "base/json/data_error.h"
#include "base/records/serialization.h"
#include "game/app/logging/i_logger.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/app/time/i_time_provider.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/economy/transaction_data.h"
#include "game/meta/talents/talents_persistence.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/online/backend/i_backend_service.h"
#include "game/online/cloud/i_cloud_clients.h"
#include "game/online/cloud/i_cloud_sdk_service.h"
#include "game/online/i_server_time_provider.h"
#include "game/online/inbox/inbox_claim_ledger.h"
#include "game/online/inbox/inbox_message_filters.h"
#include "game/online/social/i_social_model.h"
#include "game/persistence/bound_savegame.h"
#include "game/services/purchases/iap_payout_provider.h"
#include "game/shop/battle_pass/i_battle_pass_persistence.h"
#include "game/shop/catalogue/i_iap_catalogue.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/iap/i_iap_persistence.h"

#include <algorithm>
#include <limits>

namespace brackwold {

namespace {

// An absent list contains nothing, so a document without marks leaves global messages undeleted
// and their own flags as they are.
bool Contains(const std::optional<std::vector<std::string>>& list, const std::string& id) {
    return list && std::ranges::find(*list, id) != list->end();
}

// Null entries are dropped: of two entries with one null, CanPay judges only the other.
ItemList ItemsOf(const InboxMessageData& message) {
    ItemList items;
    for (const auto& item : message.Items)
        if (item)
            items.push_back({item->Id, item->Amount, item->Level});
    return items;
}

} // namespace

InboxModel::InboxModel() {
    _logger.SetTag("InboxModel");
}

void InboxModel::Initialize() {
    _social.Data().Subscribe([this](const auto&) { OnSocialDataUpdated(); }).AddTo(_disposer);
    // Only a change of IsInitialized passes, so document updates in between do not close and
    // reopen the query.
    _social.Data()
        .Map([](const std::shared_ptr<const SocialData>& data) { return data->IsInitialized; })
        .DistinctUntilChanged()
        .Subscribe([this](bool initialized) {
            if (initialized)
                SetupGlobalInboxListener();
            else
                DetachListener();
        })
        .AddTo(_disposer);
    // The listener is replaced during the model's life, so the disposer gets this step, which
    // detaches whichever one is held at the end.
    _disposer.Add(Disposable::Create([this] { DetachListener(); }));
}

void InboxModel::SetupGlobalInboxListener() {
    IDocumentStoreClient* documents = _cloud.DocumentStore();
    // Without a document store no query starts; the personal messages are still published by
    // OnSocialDataUpdated.
    if (!documents)
        return;
    // The later of the device's clock and the server's: a message that has expired by either is not asked for.
    const std::int64_t cutoff = std::max(_time.UtcNow().ToUnixTimeMilliseconds(),
                                         _serverTime.LastReceivedTime().Value().ToUnixTimeMilliseconds());
    // The cutoff is fixed when the query opens. With the device at 1,000 and the server at 4,000
    // it is 4,000, so a message expiring at 3,000 is left out.
    const DocumentQuery query{DocumentStorePaths{_environment.IsDebugBuild()}.GlobalInbox(), "expirationTimestamp",
                              cutoff, GlobalMessagesKept};
    _listener = documents->ListenQuery(
        query,
        [this](const std::vector<CloudDocument>& snapshot) {
            // Each snapshot replaces the whole list, so a message that is no longer in it leaves
            // the inbox.
            _received.clear();
            for (const CloudDocument& document : snapshot) {
                // Caught for each document on its own: one that does not read is skipped and the
                // others still arrive.
                try {
                    _received.push_back(
                        {document.Id, ParseRecord<InboxMessageData>(document.Json, JsonFormat::Wire())});
                } catch (const DataError& error) {
                    _logger.Warning("A global message does not read: {}", error.what());
                }
            }
            // _received itself stays unfiltered, so that a later social update can judge the same
            // messages again without a new snapshot.
            _global = SanitizeGlobalInbox(_received);
            Merge();
        },
        [this](const CloudError& error) { _logger.Log("The global inbox's query ended: {}", error.what()); });
}

// Ends the query alone: _received and the published list keep their content until something
// rebuilds them.
void InboxModel::DetachListener() {
    _listener.Dispose();
    _listener = {};
}

bool InboxModel::CanPay(const InboxMessageData& message) const {
    // Whether each item is known and has a processor; a negative amount, which takes back, counts as its size.
    ItemList items = ItemsOf(message);
    // The items are a copy, so the message keeps its sign: an amount of -30 is checked as 30 and
    // remains -30 in the message.
    for (ItemDto& item : items)
        item.Amount = item.Amount < 0 ? -item.Amount : item.Amount;
    // A message without items has nothing to pay and passes, which keeps plain texts in the inbox.
    return items.empty() || _transactions.CanProcessPayout(items);
}

// Rebuilds the personal lists from the whole document instead of patching them. While the data is
// not initialized or has no inbox, it returns before clearing anything, so what was published
// stays.
void InboxModel::OnSocialDataUpdated() {
    const std::shared_ptr<const SocialData> data = _social.Data().Value();
    if (!data->IsInitialized || !data->Inbox)
        return;
    _personal.clear();
    _invisible.clear();
    std::vector<InboxEntry> gifts;
    if (data->Inbox->Messages)
        for (const auto& [id, stored] : *data->Inbox->Messages) {
            if (!stored)
                continue;
            // A copy of the stored message: the items and inbox type filled in below do not touch
            // the shared social data.
            InboxEntry entry{id, *stored};
            InboxMessageData& message = entry.Message;
            // A guild gift can carry its items as JSON in its content. They must be read before
            // CanPay, which would pass the gift as one without items; a gift whose content does
            // not parse is left out.
            if (message.Type == MessageType::GuildGift && message.Items.empty() && message.Content)
                try {
                    message.Items = ParseRecord<std::vector<std::optional<MsgItemDto>>>(message.Content->Written());
                } catch (const DataError&) {
                    continue;
                }
            if (!CanPay(message))
                continue;
            message.InboxType = InboxType::Personal;
            // The type decides the handling: gifts are published on their own, invisible messages
            // never reach Messages(), and the rest is merged with the global ones. A new type
            // needs a case here, or its messages land in no list.
            switch (message.Type) {
            case MessageType::GuildGift: gifts.push_back(std::move(entry)); break;
            case MessageType::AutoCollect:
            case MessageType::BlockGame: _invisible.push_back(std::move(entry)); break;
            case MessageType::Message:
            case MessageType::Support:
            case MessageType::Webstore:
            case MessageType::System: _personal.push_back(std::move(entry)); break;
            }
        }
    _guildGifts.Set(std::make_shared<const std::vector<InboxEntry>>(std::move(gifts)));
    // The global messages are the same as before, but their deleted, read and claimed marks live
    // in the document that just changed.
    _global = SanitizeGlobalInbox(_received);
    Merge();
    _isGameBlocking.Set(std::ranges::any_of(
        _invisible, [](const InboxEntry& entry) { return entry.Message.Type == MessageType::BlockGame; }));
    // Must follow the rebuilding of _personal, where Grant looks up the web orders of the claimed
    // messages.
    ResendClaimsThatWentThrough();
    TryAutoCollect().Forget();
}

std::vector<InboxEntry> InboxModel::SanitizeGlobalInbox(const std::vector<InboxEntry>& messages) const {
    const std::shared_ptr<const SocialData> data = _social.Data().Value();
    // Before the document is there, nobody knows which messages were deleted, so none is let
    // through.
    if (!data->IsInitialized)
        return {};
    const InboxData inbox = data->Inbox.value_or(InboxData{});
    std::vector<InboxEntry> kept;
    for (InboxEntry entry : messages) {
        if (Contains(inbox.DeletedMessages, entry.Id) || !_filters.Admit(entry.Message) || !CanPay(entry.Message))
            continue;
        // Either source is enough: a flag the message carries itself or its id in the document's
        // list. Neither can undo the other.
        entry.Message.IsRead = entry.Message.IsRead || Contains(inbox.ReadMessages, entry.Id);
        entry.Message.IsClaimed = entry.Message.IsClaimed || Contains(inbox.ClaimedMessages, entry.Id);
        entry.Message.InboxType = InboxType::Global;
        kept.push_back(std::move(entry));
    }
    return kept;
}

// Newest first, and the stable sort keeps personal before global on equal times: personal 200 and
// 100 with global 200 gives personal 200, global 200, personal 100. A new list is published each
// time, so whoever holds the previous one sees no change in it.
void InboxModel::Merge() {
    std::vector<InboxEntry> merged = _personal;
    merged.insert(merged.end(), _global.begin(), _global.end());
    std::ranges::stable_sort(
        merged, [](const InboxEntry& a, const InboxEntry& b) { return a.Message.Timestamp > b.Message.Timestamp; });
    _messages.Set(std::make_shared<const std::vector<InboxEntry>>(std::move(merged)));
}

Task<bool> InboxModel::ClaimMessages(InboxType type, std::vector<std::string> ids, bool showItems,
                                     TransactionSource source) {
    // The scene reloads on the savegame that replaced this one, whose main screen claims what is left.
    if (_bound.IsReplaced())
        co_return false;
    // The claim enters the ledger, with the account that makes it, before anything is sent. If the
    // call gets no answer, the entry is what ResendClaimsThatWentThrough finds later.
    co_return co_await SendClaim(_claims.Start({.UserId = _social.UserId(),
                                                .Type = type,
                                                .MessageIds = std::move(ids),
                                                .ShowItems = showItems,
                                                .Source = source}),
                                 true);
}

Task<bool> InboxModel::SendClaim(std::string requestId, bool mayResend) {
    const InboxClaimLedger::Claim* claim = _claims.Find(requestId);
    if (!claim || _bound.IsReplaced())
        co_return false;
    // Copied before the first await, since the ledger may change while the call runs and the
    // claim's pointer is not to be used after it.
    const InboxType type = claim->Type;
    const std::vector<std::string> ids = claim->MessageIds;
    const bool showItems = claim->ShowItems;
    const TransactionSource source = claim->Source;
    // Keeps a social update that arrives during the call from sending the same claim again.
    _claims.BeginSending(requestId);
    // The ledger outlives this main screen, whose end cancels the call.
    InboxClaimLedger& claims = _claims;
    const Finally sent([&claims, requestId] { claims.EndSending(requestId); });
    const auto result = co_await _backend.InteractWithMessageContent(
        {ids, type, InboxMessageActionType::Claim, requestId}, _disposer.Token());
    // The answer is held while a savegame is being adopted, until it is known which one the player keeps.
    co_await _bound.Settled();
    // The savegame was replaced meanwhile, as by a cloud save adopted: what this scope would grant is lost with the
    // reload, while the service counts the claim paid. It waits in the adopted savegame, whose main screen sends it
    // again once the social document shows it done, and is answered with what this one paid.
    if (_bound.IsReplaced()) {
        _claims.HandOver();
        co_return false;
    }
    // A failed call ends the claim, repeats it or leaves it pending. The repeat passes false for
    // mayResend, so it cannot repeat itself in turn.
    if (!result.Success()) {
        // The service ran it and refused: the claim is over. With no answer it may have gone through, and waits.
        if (result.ResultType == BackendResultType::BackendErrorCode)
            _claims.Finish(requestId);
        else if (mayResend && ShowsClaimed(ids, type))
            co_return co_await SendClaim(std::move(requestId), false);
        co_return false;
    }
    // Another answer to the same claim came first and was granted.
    if (!_claims.Finish(requestId))
        co_return true;
    Grant(result.Data, showItems, source, ids);
    co_return true;
}

bool InboxModel::ShowsClaimed(const std::vector<std::string>& ids, InboxType type) const {
    const std::shared_ptr<const SocialData>& data = _social.Data().Value();
    if (!data->IsInitialized || !data->Inbox)
        return false;
    const InboxData& inbox = *data->Inbox;
    // One id that is not done is enough for false: with the first message gone and the second
    // unclaimed, the claim does not count as through.
    return std::ranges::all_of(ids, [&](const std::string& id) {
        // The document lists global claims by id and does not hold the messages, so here a missing
        // id means not claimed, unlike for personal ones below.
        if (type == InboxType::Global)
            return Contains(inbox.ClaimedMessages, id);
        if (!inbox.Messages)
            return true;
        const auto* message = inbox.Messages->Find(id);
        return !message || !*message || (*message)->IsClaimed;
    });
}

void InboxModel::ResendClaimsThatWentThrough() {
    // A claim of another account, made in this savegame before it signed in here, waits for that account: this
    // document does not show its messages, and this account's service does not know its answer.
    const std::string userId = _social.UserId();
    // Collected first and sent afterwards, because SendClaim changes the ledger that the loop
    // walks through.
    std::vector<std::string> resent;
    for (const InboxClaimLedger::Claim& claim : _claims.Pending())
        if (claim.UserId == userId && !_claims.IsSending(claim.RequestId) && ShowsClaimed(claim.MessageIds, claim.Type))
            resent.push_back(claim.RequestId);
    for (std::string& requestId : resent)
        SendClaim(std::move(requestId), false).Forget();
}

void InboxModel::Grant(const InteractMessageContentResponse& response, bool showItems, TransactionSource source,
                       const std::vector<std::string>& ids) {
    ItemList granted;
    ItemList taken;
    std::vector<MsgItemDto> revoked;
    for (const auto& item : response.CollectedItems.value_or(std::vector<std::optional<MsgItemDto>>{})) {
        // Null entries, items the catalogue does not know and zero amounts are skipped; the rest
        // of the answer is still paid.
        const ItemData* data = item ? _catalog.TryGetItem(item->Id) : nullptr;
        if (!data || item->Amount == 0)
            continue;
        if (item->Amount > 0) {
            granted.push_back({item->Id, item->Amount, item->Level});
        } else if (data->Item.ItemType == ItemType::Currencies) {
            // A currency is taken back as far as it is held, and never below nothing.
            const std::int64_t held = _currencies.GetCurrency(data->Item.CurrencyType).Value();
            // With 20 held, -50 takes 20 and -5 takes 5. The smallest 64-bit value has no positive
            // counterpart, so it is not negated and takes all that is held.
            const std::int64_t amount =
                item->Amount == std::numeric_limits<std::int64_t>::min() ? held : std::min(held, -item->Amount);
            if (amount > 0)
                taken.push_back({item->Id, amount, 0});
        } else {
            revoked.push_back(*item);
        }
    }
    // The web store's orders among the claimed messages are delivered with what they pay, in its transaction.
    std::vector<std::pair<std::string, std::string>> webOrders;
    for (const InboxEntry& entry : _personal)
        if (entry.Message.Type == MessageType::Webstore && std::ranges::find(ids, entry.Id) != ids.end())
            webOrders.emplace_back(Written(entry.Message.Content), entry.Message.WebOrderValue.value_or(""));
    // A web order alone is reason for a transaction: it has to be recorded as delivered even when
    // the answer holds no items.
    if (!granted.empty() || !taken.empty() || !revoked.empty() || !webOrders.empty()) {
        // The revocations and order records run as part of the transaction, on copies of both
        // lists.
        const ItemList received = _transactions.Process(
            TransactionData::PayAndReceive(taken, granted, source).With([this, revoked, webOrders] {
                for (const MsgItemDto& item : revoked)
                    Revoke(item);
                for (const auto& [document, value] : webOrders)
                    _iapPersistence.AddDeliveredWebPurchase(document, value);
            }));
        // Listed, not shown in a chest: the transaction flies the currencies to the counters at once.
        if (showItems && !received.empty())
            _rewards.Show(received);
    }
    // Purchases that the operators deliver again: each pays what its offer pays, without the first-time bonus that
    // its first delivery carried.
    ItemList purchased;
    // Each purchase is a transaction of its own, and an unknown id does not hold up the others.
    for (const int iapId : response.IapIds.value_or(std::vector<int>{})) {
        const IIapDefinitionData* const* definition = _iaps.IapsById().Find(iapId);
        if (!definition) {
            _logger.Warning("Could not find iap definition for id: {}", iapId);
            continue;
        }
        const ItemList received = _transactions.Process(
            TransactionData::ReprocessedIap(_payouts.GetRedeliveredPayout((*definition)->StoreId())));
        purchased.insert(purchased.end(), received.begin(), received.end());
    }
    // One panel for all purchases together, shown even when showItems is false, as it is for
    // auto-collected messages.
    if (!purchased.empty())
        _rewards.Show(purchased);
}

// Handles only items of type Other that have a case below; for the rest a negative amount changes
// nothing.
void InboxModel::Revoke(const MsgItemDto& item) {
    const ItemData* data = _catalog.TryGetItem(item.Id);
    if (!data || data->Item.ItemType != ItemType::Other)
        return;
    switch (data->Item.CustomItemType) {
    case CustomItemType::NoAds: _iapPersistence.ClearNoAds(); break;
    case CustomItemType::BattlePass: _battlePass.EnableBattlePassPremium(false); break;
    // The three passes share one state, so taking back any of them ends whichever is active.
    case CustomItemType::AdventureGoldPass:
    case CustomItemType::AdventureDiamondPass:
    case CustomItemType::AdventureDiamondPassDiscounted:
        _adventure.AdventurePassState().Set(AdventurePassType::None);
        break;
    case CustomItemType::TalentRolls:
        // The amount is negative here, so adding it lowers the count: -3 takes three rolls. The
        // bound keeps the cast in range, turning -5,000,000,000 into -2,147,483,648.
        _talents.AddTalentRolls(static_cast<int>(std::max<std::int64_t>(item.Amount, INT32_MIN)));
        break;
    case CustomItemType::NoAdsTrial: _iapPersistence.ClearNoAdsTrial(); break;
    default: break;
    }
}

Task<> InboxModel::TryAutoCollect() {
    std::vector<std::string> ids;
    for (const InboxEntry& entry : _invisible)
        if (entry.Message.Type == MessageType::AutoCollect)
            ids.push_back(entry.Id);
    // One collection at a time: a social update during a running one returns here, and messages
    // still left are picked up by a later update.
    if (_autoCollectInProgress || ids.empty())
        co_return;
    _autoCollectInProgress = true;
    // Clears the flag however the claim ends; otherwise one failure would stop auto-collection for
    // good.
    const Finally done([this] { _autoCollectInProgress = false; });
    co_await ClaimMessages(InboxType::Personal, std::move(ids), false, TransactionSource::ItemSentToInbox);
}

// All gifts go out as a single claim, so one answer pays them and one panel shows them.
Task<> InboxModel::ClaimGuildGifts() {
    std::vector<std::string> ids;
    for (const InboxEntry& entry : *_guildGifts.Value())
        ids.push_back(entry.Id);
    if (!ids.empty())
        co_await ClaimMessages(InboxType::Personal, std::move(ids), true, TransactionSource::GuildGifts);
}

// Goes round the ledger and has no request id; the result is dropped.
void InboxModel::SetMessageRead(const InboxEntry& entry) {
    _backend
        .InteractWithMessageContent({std::vector{entry.Id}, entry.Message.InboxType, InboxMessageActionType::Read},
                                    _disposer.Token())
        .Forget();
}

// The entry should come from this model's lists, since its InboxType is set there and decides
// which inbox the service is asked about.
Task<bool> InboxModel::ClaimMessage(InboxEntry entry, TransactionSource source, bool showRewards) {
    co_return co_await ClaimMessages(entry.Message.InboxType, {entry.Id}, showRewards, source);
}

// True means that the service accepted the deletion; the entry leaves Messages() only when a later
// social update rebuilds the list.
Task<bool> InboxModel::DeleteMessage(InboxEntry entry) {
    const auto result = co_await _backend.InteractWithMessageContent(
        {std::vector{entry.Id}, entry.Message.InboxType, InboxMessageActionType::Delete}, _disposer.Token());
    co_return result.Success();
}

} // namespace brackwold
