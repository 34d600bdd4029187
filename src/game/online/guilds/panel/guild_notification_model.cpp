/*
 * Keeps the guild's notification mark up to date and posts the gift of a bought guild offer to the
 * chat. Both models do their work in subscriptions made by Initialize, which end with the injected
 * disposer, and both keep their lasting state in the guild persistence: the timestamp of the last
 * message read, and the queued gift.
 */
#include "game/online/guilds/panel/guild_notification_model.h"

#include "base/json/json.h"
#include "base/lifetime/disposable.h"
#include "base/lifetime/disposer.h"
#include "base/reactive/combine.h"
#include "base/records/serialization.h"
#include "base/tasks/waits.h"
#include "game/online/guilds/i_guild_chat_model.h"
#include "game/online/guilds/i_guild_model.h"
#include "game/online/guilds/i_guild_persistence.h"
#include "game/online/inbox/i_inbox_model.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/packages/i_iap_package_model.h"

#include <algorithm>

namespace brackwold {

void GuildNotificationModel::Initialize() {
    _chat.Documents()
        .Subscribe([this](const std::shared_ptr<const GuildChat>& chat) {
            // Read afresh for each chat update, so a later ClearUnreadMessages counts at once. The
            // comparison is strict: with 500 as the last read, a line at 500 is read and one at
            // 501 is unread.
            const std::int64_t lastRead = _persistence.LastReadMessageTimestamp().Value();
            if (std::ranges::any_of(*chat, [&](const auto& line) { return line.second.Timestamp > lastRead; }))
                _hasUnreadMessages.Set(true);
        })
        .AddTo(_disposer);
    // Waiting gifts keep the notification on even after the chat has been read. The gift list may
    // be null, which counts as no gifts.
    CombineLatest([](const InboxEntries& gifts, bool unread) { return (gifts && !gifts->empty()) || unread; },
                  _inbox.GuildGiftMessages(), _hasUnreadMessages)
        .Subscribe([this](bool shown) { _showNotification.Set(shown); })
        .AddTo(_disposer);
}

void GuildNotificationModel::ClearUnreadMessages() {
    std::int64_t newest = 0;
    // Takes the newest timestamp among the lines and not the device's clock, so that Initialize
    // compares like with like.
    for (const auto& [id, line] : *_chat.Documents().Value())
        newest = std::max(newest, line.Timestamp);
    _persistence.LastReadMessageTimestamp().Set(newest);
    _hasUnreadMessages.Set(false);
}

void GuildOfferSendMessageModel::Initialize() {
    _persistence.QueueGuildIapGift()
        .Filter([this](bool queued) { return queued && !_sending; })
        .Subscribe([this](bool) { SendGuildIapGiftAsync().Forget(); })
        .AddTo(_disposer);
}

std::optional<std::string> GuildOfferSendMessageModel::GuildGiftPayload() const {
    const std::string& offerId = _persistence.LastGuildMissionIAPBought().Value();
    const auto& offers = _shop.AllIaps();
    const auto offer = std::ranges::find_if(offers, [&](const IIapPackageModel* model) {
        // The saved id is text, so the numeric id is turned into text to compare: 42 matches "42"
        // but not "042".
        return model->Definition().IapType() == IapType::GuildEventOffer &&
               std::to_string(model->Definition().Id()) == offerId;
    });
    if (offer == offers.end())
        return std::nullopt;
    std::vector<MsgItemDto> payouts;
    for (const ItemDto& item : (*offer)->Definition().GuildPayouts())
        payouts.push_back({item.Id, item.Amount, item.Level});
    return Serialize(payouts);
}

Task<> GuildOfferSendMessageModel::SendGuildIapGiftAsync() {
    _sending = true;
    // Clears the flag on every way out, including a missing offer, a failed post or an exception.
    const Finally done([this] { _sending = false; });
    co_await FirstValue(
        _guild.State().Filter([](GuildMembershipState state) { return state == GuildMembershipState::Joined; }),
        _disposer.Token());
    // Built after the wait, so it uses the offer id saved at the time of joining.
    const std::optional<std::string> payload = GuildGiftPayload();
    if (!payload)
        co_return;
    const auto result =
        co_await _guild.SendGuildMessage(*payload, GuildChatMessageType::GuildOfferBought, _disposer.Token());
    if (result.Success())
        _persistence.SetGuildIapGiftSent();
}

} // namespace brackwold
