#pragma once

#include "base/inject/inject.h"
#include "base/reactive/reactive_property.h"
#include "game/economy/currency_type.h"
#include "game/economy/item_dto.h"
#include "game/economy/transaction_source.h"

namespace brackwold {

class IHeroModel;
struct IgpDefinitionData;

/// A package that is on sale for one of the game's own currencies.
class IIgpModel {
public:
    virtual ~IIgpModel() = default;

    virtual const IgpDefinitionData& Data() const = 0;
    virtual CurrencyType CostCurrencyType() const = 0;
    virtual const ReactiveProperty<std::int64_t>& Cost() const = 0;
    virtual const ReactiveProperty<bool>& CanBuy() const = 0;
    /// What a purchase grants at the player's present progress.
    virtual const ReactiveProperty<ItemList>& Payouts() const = 0;

    /// Returns what was granted. Throws unless it can be bought.
    virtual ItemList Buy() = 0;
};

/// A hero of the guild shop: on sale until the player has the hero, however it came.
class IHeroIgpPackageModel : public IIgpModel {
public:
    virtual const IHeroModel& Hero() const = 0;
};

/// Jewels of the guild shop, at the level that the shop's jewel level factor chooses: the level and the price follow
/// it.
class IJewelIgpPackageModel : public IIgpModel {
public:
    virtual const ReactiveProperty<int>& ReactiveLevel() const = 0;
};

/// Makes a package that lives as long as the scope which binds the factory.
using IIgpModelFactory = IFactory<IIgpModel&, TransactionSource, const IgpDefinitionData&>;

} // namespace brackwold
