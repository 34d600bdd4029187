#pragma once

#include "base/reactive/reactive_property.h"
#include "game/modes/adventure/i_adventure_model.h"

namespace brackwold {

class IIapPackageModel;

/// A travelling trader's three packages, each to be taken once while the player stands before its row: one for an
/// ad, one for gems, one for money.
class IAdventureTraderModel {
public:
    virtual ~IAdventureTraderModel() = default;

    virtual void SetTraderForTile(AdventureTileId tile) = 0;
    virtual const ReactiveProperty<bool>& AdAvailable() const = 0;
    virtual const ReactiveProperty<ItemList>& AdPayOut() const = 0;
    virtual const ReactiveProperty<bool>& IsGemsPurchaseAvailable() const = 0;
    virtual const ReactiveProperty<ItemList>& GemPurchasePayOut() const = 0;
    virtual const ReactiveProperty<bool>& IsIapAvailable() const = 0;
    virtual const ReactiveProperty<ItemList>& IapPurchasePayOut() const = 0;
    virtual const ReactiveProperty<int>& GemsPurchasePrice() const = 0;
    virtual const ReactiveProperty<bool>& CanBuyGemsPurchase() const = 0;
    /// Null when the catalogue has no trader offer of the tile's id.
    virtual IIapPackageModel* IapPurchasePackage() const = 0;
    virtual float IapTraderDiscount() const = 0;
    virtual float GemsPurchaseTraderDiscount() const = 0;
    /// Throws std::out_of_range naming "monetizationType" for the Diamond pass.
    virtual void PurchaseItem(AdventureMonetizationType type) = 0;
    virtual void AbandonTrader() = 0;
};

} // namespace brackwold
