#pragma once

#include "base/inject/inject.h"
#include "game/economy/i_processor.h"

namespace brackwold {

class ICollectionPersistence;
class ICurrenciesPersistence;
class IDiscountedEnergyModel;
class IHeroFeatureModel;
class ILogger;

/// A grant leaves the shown amount behind, for the reward effects to count up.
class CurrenciesProcessor final : public IProcessor {
public:
    bool Handles(const Item& item) const override { return item.ItemType == ItemType::Currencies; }
    ItemList ProcessPayout(const ItemData& entry, const ItemDto& item) override;
    Observable<std::int64_t> HeldAmount(const Item& item) const override;
    void ProcessPayment(const Item& item, std::int64_t amount) override;

private:
    ICurrenciesPersistence& _currencies = Inject();
};

/// Adds the item's duration once, whatever the amount.
class DiscountedEnergyProcessor final : public IProcessor {
public:
    bool Handles(const Item& item) const override { return item.ItemType == ItemType::DiscountedEnergy; }
    ItemList ProcessPayout(const ItemData& entry, const ItemDto& item) override;

private:
    IDiscountedEnergyModel& _discountedEnergy = Inject();
};

/// Raises a hero to the item's level, and never lowers one. Level 0 only unlocks, and a negative one does nothing.
class HeroesProcessor final : public IProcessor {
public:
    bool Handles(const Item& item) const override { return item.ItemType == ItemType::Heroes; }
    ItemList ProcessPayout(const ItemData& entry, const ItemDto& item) override;

private:
    Lazy<IHeroFeatureModel> _heroes;
};

/// Keeps the cards in the collection's record of their weapon.
class WeaponTokenProcessor final : public IProcessor {
public:
    bool Handles(const Item& item) const override { return item.ItemType == ItemType::WeaponCards; }
    ItemList ProcessPayout(const ItemData& entry, const ItemDto& item) override;
    Observable<std::int64_t> HeldAmount(const Item& item) const override;
    void ProcessPayment(const Item& item, std::int64_t amount) override;

private:
    ILogger& _logger = Inject();
    Lazy<ICollectionPersistence> _collection;
};

} // namespace brackwold
