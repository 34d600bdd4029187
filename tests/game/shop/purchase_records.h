#pragma once

#include "game/economy/item_dto.h"
#include "tests/game/game_fixture.h"

#include <functional>
#include <string_view>

namespace brackwold {

/// An offer whose purchase changes records beyond the holdings, as the purchase tests buy it on either service.
struct PurchaseRecordCase {
    const char* Name;
    const char* StoreId;
    /// Steps that put the offer on sale.
    const char* Setup;
    /// How many purchases the offer's records hold; -1 when two records of one purchase disagree.
    std::function<int(const Harness&)> Records;
};

/// A merchant offer, an offer-list bundle and a hero-shard pack.
extern const PurchaseRecordCase PurchaseRecordCases[3];

/// What the store's account holds unconfirmed.
std::size_t OpenAtTheStore(const Harness& game);

/// Waits, on the service that the game plays against, until the condition holds, and then a little longer: time for
/// a second grant to show.
using Settle = std::function<void(const std::function<bool()>& condition)>;

/// Buys the offer as its tile does, lets `frames` frames pass after the payment, crashes, and lets `settle` wait for
/// the relaunched game to take the purchase again; then checks that the grant and the records came once, and stay so.
void BuyAndCrash(Harness& game, const PurchaseRecordCase& bought, int frames,
                 const std::function<void(std::string_view)>& play, const Settle& settle);

} // namespace brackwold
