#pragma once

#include "base/inject/inject.h"
#include "game/economy/i_processor.h"

namespace brackwold {

class ICollectionPersistence;
class ICurrenciesPersistence;
class IWeaponSmithPersistence;
class ItemCatalog;

/// Grants the forge offer's card of the day: jokers on a joker day, else the cards of the day's weapon.
class CurrentOfferCardProcessor final : public IProcessor {
public:
    bool Handles(const Item& item) const override;
    ItemList ProcessPayout(const ItemData& entry, const ItemDto& item) override;

private:
    IWeaponSmithPersistence& _forge = Inject();
    Lazy<ICollectionPersistence> _collection;
    ICurrenciesPersistence& _currencies = Inject();
    const ItemCatalog& _catalog = Inject();
};

} // namespace brackwold
