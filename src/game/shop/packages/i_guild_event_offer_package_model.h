#pragma once

#include "game/economy/item_dto.h"
#include "game/shop/packages/i_generic_offer_model.h"

#include <cstdint>

namespace brackwold {

/// A guild event offer: tickets for the buyer's guild missions, and a gift of tickets to the buyer's guild.
class IGuildEventOfferPackageModel : public virtual IGenericOfferModel {
public:
    /// What the guild is sent, as authored.
    virtual const ItemList& GuildPayout() const = 0;
    /// The guild event tickets that the buyer gets.
    virtual std::int64_t AmountOwnTickets() const = 0;
    /// The guild event tickets that the guild is sent.
    virtual std::int64_t AmountGuildTickets() const = 0;
    virtual std::int64_t AmountOfGems() const = 0;
};

} // namespace brackwold
