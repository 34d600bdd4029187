#pragma once

#include "base/reactive/reactive_property.h"
#include "game/economy/item_dto.h"
#include "game/powerups/weapon_id.h"

#include <string>

namespace brackwold {

/// What a piggy-bank tier holds now, and from when it can be bought.
struct ArenaPiggyBankState {
    brackwold::WeaponId WeaponId = WeaponId::ArcaneWand;
    /// Tokens in the bank, 0 to the capacity.
    int CurrentAmount = 0;
    int PurchaseThreshold = 0;
    int Capacity = 1;
    float Multiplier = 1;
};

/// The arena's piggy bank: every featured-weapon token won also fills it, times its tier's multiplier, up to the
/// tier's capacity. An arena offer sells it; buying it pays its tokens and takes those that filled it from the count.
/// A payment that the store delivers after the arena it was bought in has ended breaks that arena's bank as the arena
/// left it, and counts as no purchase of the arena that runs now.
class IArenaPiggyBankModel {
public:
    virtual ~IArenaPiggyBankModel() = default;

    /// The arena's: the offer ends with it.
    virtual const ReactiveProperty<double>& SecondsLeft() const = 0;
    /// Throws std::out_of_range for an item that no tier has.
    virtual ArenaPiggyBankState GetSettings(const ItemDto& piggyBankItem) const = 0;
    virtual void Consume(const ItemDto& piggyBankItem) = 0;
    /// The bank that the payout being delivered buys, emptied of what filled it: the one of the arena it was bought in.
    /// Throws std::out_of_range for an item that no tier has.
    virtual ArenaPiggyBankState Break(const ItemDto& piggyBankItem) = 0;
    /// Whether the purchase just delivered was for an arena that has ended.
    virtual bool WasForAnEndedArena(const std::string& storeId) const = 0;
};

} // namespace brackwold
