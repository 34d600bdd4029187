/*
 * Turns the loot of an ended adventure into one local inbox message, and doubles that message's
 * items once the late pass is paid. Initialize hooks up the shop offer, AddMessageToInbox writes
 * the message with its pass flag off, and a recorded purchase leads to AdjustLocalInboxMessage,
 * which turns the flag on. The flag lives in the message's JSON content, so it travels with the
 * message.
 */
#include "game/modes/adventure/adventure_ended_message_model.h"

#include "base/json/json.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/online/inbox/local/i_local_inbox_persistence.h"
#include "game/services/purchases/i_iap_service.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/packages/i_iap_package_model.h"
#include "game/ui/panels/i_panel_management_service.h"

namespace brackwold {

class InboxMessagePanelView;

void AdventureEndedMessageModel::Initialize() {
    if (const auto* offers = _shop->OffersByType().Find(IapType::AdventureLatePass); offers && !offers->empty())
        _offer = offers->front();
    // Without an offer there is no purchase to watch, and OfferModel stays null.
    if (!_offer)
        return;
    // Held by value in the filter, which outlives this call.
    const std::string storeId = _offer->Definition().StoreId();
    const auto isLatePass = [storeId](const StoreProduct& product) { return product.Definition.StoreId == storeId; };
    _iap.OnPurchaseFailed()
        .Filter([isLatePass](const PurchaseFailedDto& failed) { return isLatePass(failed.Product); })
        .Filter([this](const PurchaseFailedDto&) { return !_panels.IsOpen<InboxMessagePanelView>(); })
        .Subscribe([this] { _persistence.ClearLatePassRewards(); })
        .AddTo(_disposer);
    // The message shows the pass with the grant that pays it, whether or not its panel is open.
    _offer->OnPurchaseRecorded()
        .Subscribe([this] {
            // Searched from the back, so with several ended adventures in the list only the last
            // one is adjusted.
            const auto& messages = _inbox.Messages().Items();
            for (auto message = messages.rbegin(); message != messages.rend(); ++message) {
                if ((*message)->MessageType == LocalMessageType::AdventureEnd)
                    return AdjustLocalInboxMessage(**message);
            }
        })
        .AddTo(_disposer);
}

void AdventureEndedMessageModel::AddMessageToInbox(std::int64_t endTimeMilliseconds, HeroId hero) {
    std::vector<MsgItemDto> rewards;
    for (const auto& [id, amount] : _persistence.CollectedLoot()) {
        if (amount != 0)
            rewards.push_back({id, amount, 0});
    }
    // An active pass or a loot of nothing but zero amounts posts no message.
    if (rewards.empty() || _persistence.IsAnyAdventurePassActive())
        return;
    auto message = std::make_shared<LocalMessageData>();
    message->MessageType = LocalMessageType::AdventureEnd;
    message->Items = std::move(rewards);
    message->Timestamp = endTimeMilliseconds;
    message->Content = JsonText(ToJson(AdventureEndContent{static_cast<int>(hero), false}));
    _inbox.AddMessage(std::move(message));
}

void AdventureEndedMessageModel::AdjustLocalInboxMessage(LocalMessageData& message) {
    AdventureEndContent content =
        message.Content ? FromJson<AdventureEndContent>(ParseJson(*message.Content)) : AdventureEndContent{};
    // Makes a second call harmless: an item of 30 becomes 60 and stays 60.
    if (content.AdventurePassActive)
        return;
    content.AdventurePassActive = true;
    message.Content = JsonText(ToJson(content));
    if (message.Items) {
        for (MsgItemDto& item : *message.Items)
            item.Amount *= 2;
    }
}

} // namespace brackwold
