#pragma once

#include "base/reactive/reactive_property.h"
#include "game/modes/adventure/i_adventure_model.h"

namespace brackwold {

NAMED_ENUM(ShrineModifierState, NotBought, SmallBought, BigBought);

/// What the shrine tile shown offers: the small blessing for an ad, the big one for gems.
class IAdventureShrineModel {
public:
    virtual ~IAdventureShrineModel() = default;

    virtual const ReactiveProperty<bool>& AdAvailable() const = 0;
    virtual const std::vector<StatModifierSettings>& AdPayOut() const = 0;
    virtual const ReactiveProperty<bool>& IsGemsPurchaseAvailable() const = 0;
    virtual const std::vector<StatModifierSettings>& GemPurchasePayOut() const = 0;
    virtual const ReactiveProperty<int>& GemsPurchasePrice() const = 0;
    virtual const ReactiveProperty<bool>& CanBuyGemsPurchase() const = 0;
    /// Throws "Item already purchased in current row" for a way of paying already used at this row.
    virtual void PurchaseItem(AdventureMonetizationType type) = 0;
    virtual void SetShrineForTile(AdventureTileId tile) = 0;
    /// Passes the shrine's row, with a blessing or without.
    virtual void AbandonShrine() = 0;
};

/// One shrine of the map, for the overview.
class IAdventureShrineBlessingModel {
public:
    virtual ~IAdventureShrineBlessingModel() = default;

    virtual AdventureTileId TileId() const = 0;
    virtual const ReactiveProperty<ShrineModifierState>& ModifierState() const = 0;
    virtual const std::vector<StatModifierSettings>& SmallModifiers() const = 0;
    virtual const std::vector<StatModifierSettings>& BigModifiers() const = 0;
    /// It lies before the next gate, or no gate lies ahead.
    virtual const ReactiveProperty<bool>& IsDiscovered() const = 0;
    virtual const ReactiveProperty<bool>& IsReached() const = 0;
};

/// Every shrine of the current adventure's map, in map order.
class IAdventureShrineOverviewModel {
public:
    virtual ~IAdventureShrineOverviewModel() = default;

    virtual const std::vector<IAdventureShrineBlessingModel*>& BlessingModels() const = 0;
    /// What every later run carries.
    virtual std::vector<StatModifierSettings> GetAllActiveModifiers() const = 0;
};

} // namespace brackwold
