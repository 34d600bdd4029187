#pragma once

#include "game/economy/item_dto.h"

namespace brackwold {

/// What a run of a timed mode costs: a ticket, or else gems that get dearer with each ticket bought in a row.
struct EntryPrice {
    ItemDto OneLevelPaymentTicket;
    ItemDto OneLevelPaymentGems;
    int ExtraTicketPriceIncrease = 0;

    int GetPlayGemsCost(int ticketsBoughtWithGems) const {
        return static_cast<int>(OneLevelPaymentGems.Amount) + ticketsBoughtWithGems * ExtraTicketPriceIncrease;
    }
};

} // namespace brackwold
