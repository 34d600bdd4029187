#include "game/modes/adventure/adventure_ended_message_model.h"

#include "base/json/json.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/online/inbox/local/i_local_inbox_persistence.h"

namespace brackwold {

void AdventureEndedMessageModel::AddMessageToInbox(std::int64_t endTimeMilliseconds, HeroId hero) {
    std::vector<MsgItemDto> rewards;
    for (const auto& [id, amount] : _persistence.CollectedLoot()) {
        if (amount != 0)
            rewards.push_back({id, amount, 0});
    }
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
