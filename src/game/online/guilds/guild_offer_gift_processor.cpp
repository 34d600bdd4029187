/*
 * Turns the payout's amount into the offer id as text, 1203 becoming "1203", and queues it.
 */
#include "game/online/guilds/guild_offer_gift_processor.h"

#include "game/online/guilds/i_guild_persistence.h"

#include <string>

namespace brackwold {

ItemList GuildOfferGiftProcessor::ProcessPayout(const ItemData& /*entry*/, const ItemDto& item) {
    _persistence->ScheduleGuildIAPGift(std::to_string(item.Amount));
    return {};
}

} // namespace brackwold
