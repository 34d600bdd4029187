#pragma once

#include "game/economy/item_dto.h"
#include "game/run/game_mode.h"

#include <optional>
#include <vector>

namespace brackwold {

/// Takes the entry price of a run, and remembers it for as long as it can be refunded.
class ILevelPaymentModel {
public:
    virtual ~ILevelPaymentModel() = default;

    virtual const std::optional<ItemList>& LastPayment() const = 0;
    virtual ItemList NormalLevelEnergyPayment() const = 0;
    virtual bool HasEnergyForNormalLevel() const = 0;

    /// The caller has made sure that the player can pay.
    virtual void ProcessLevelPayment(GameMode gameMode, const ItemList& payment) = 0;
    virtual void TryToRefund(GameMode gameMode) = 0;
    virtual void ClearLastPayment() = 0;
};

} // namespace brackwold
