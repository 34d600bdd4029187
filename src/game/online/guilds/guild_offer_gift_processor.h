#pragma once

#include "base/inject/inject.h"
#include "game/economy/i_processor.h"

namespace brackwold {

class IGuildPersistence;

/// A guild event offer pays its team bonus, whose amount is the offer's id: the guild's gift is queued for the chat,
/// to be sent once the player is in a guild. The player is granted nothing by it.
class GuildOfferGiftProcessor final : public IProcessor {
public:
    bool Handles(const Item& item) const override { return item.Is(CustomItemType::GuildOfferTeamBonus); }
    ItemList ProcessPayout(const ItemData& entry, const ItemDto& item) override;

private:
    /// The guild's records reach the transactions through the social model: met on first use, there is no cycle.
    Lazy<IGuildPersistence> _persistence;
};

} // namespace brackwold
