#pragma once

#include "game/online/inbox/local/local_message_data.h"
#include "game/run/player/hero_id.h"

#include <cstdint>

namespace brackwold {

class IIapPackageModel;

/// The inbox message that keeps an ended adventure's loot for a player who had no pass for it.
class IAdventureEndedMessageModel {
public:
    virtual ~IAdventureEndedMessageModel() = default;

    /// The late pass, which the message sells for a while after the end; null when the catalogue has none.
    virtual IIapPackageModel* OfferModel() const = 0;

    /// Posts the collected loot, unless there is none or a pass was active. The end time is in milliseconds since
    /// 1970-01-01 UTC.
    virtual void AddMessageToInbox(std::int64_t endTimeMilliseconds, HeroId hero) = 0;
    /// After the late pass was bought: doubles the message's amounts, once.
    virtual void AdjustLocalInboxMessage(LocalMessageData& message) = 0;
};

} // namespace brackwold
