/*
 * Declares the trader's offer model and the two processors that pay out items bought for money.
 * The model keeps one tile's offers in reactive properties and replaces them when the tile
 * changes. The processors do not refer to the model: they read saved rewards from the persistence,
 * so a payout does not depend on which tile the model holds.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "game/economy/i_processor.h"
#include "game/modes/adventure/trader/i_adventure_trader_model.h"

namespace brackwold {

class ICurrenciesPersistence;
class IScalableRewardsCalculator;
class IShopModel;
class ITransactionProcessor;
class ItemCatalog;

// Three offers run side by side, each with its own availability flag and payout; ads and gems are
// settled here, money through the shop package.
class AdventureTraderModel final : public IAdventureTraderModel {
public:
    void SetTraderForTile(AdventureTileId tile) override;
    const ReactiveProperty<bool>& AdAvailable() const override { return _adAvailable; }
    const ReactiveProperty<ItemList>& AdPayOut() const override { return _adPayOut; }
    const ReactiveProperty<bool>& IsGemsPurchaseAvailable() const override { return _gemsAvailable; }
    const ReactiveProperty<ItemList>& GemPurchasePayOut() const override { return _gemsPayOut; }
    const ReactiveProperty<bool>& IsIapAvailable() const override { return _iapAvailable; }
    const ReactiveProperty<ItemList>& IapPurchasePayOut() const override { return _iapPayOut; }
    const ReactiveProperty<int>& GemsPurchasePrice() const override { return _price; }
    const ReactiveProperty<bool>& CanBuyGemsPurchase() const override { return _canBuy; }
    IIapPackageModel* IapPurchasePackage() const override { return _iapPackage; }
    float IapTraderDiscount() const override { return _iapDiscount; }
    float GemsPurchaseTraderDiscount() const override { return _gemsDiscount; }
    void PurchaseItem(AdventureMonetizationType type) override;
    void AbandonTrader() override;

private:
    IDisposer& _disposer = Inject();
    IAdventurePersistence& _persistence = Inject();
    IAdventureModel& _model = Inject();
    IScalableRewardsCalculator& _rewards = Inject();
    ITransactionProcessor& _transactions = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    const ItemCatalog& _catalog = Inject();
    IShopModel& _shop = Inject();
    // Ends the current tile's subscriptions when the tile changes. Declared after _disposer, which
    // its initialiser uses.
    TransientDisposer _tileDisposer{_disposer};
    AdventureTileId _tile;
    ReactiveProperty<bool> _adAvailable;
    // Reactive rather than a plain list, since the scaled amounts can change while the tile is
    // shown.
    ReactiveProperty<ItemList> _adPayOut;
    ReactiveProperty<bool> _gemsAvailable;
    ReactiveProperty<ItemList> _gemsPayOut;
    ReactiveProperty<bool> _iapAvailable;
    ReactiveProperty<ItemList> _iapPayOut;
    ReactiveProperty<int> _price;
    ReactiveProperty<bool> _canBuy;
    // Not owned: it points at one of the shop's offers. While it is null, PurchaseItem starts no
    // store purchase.
    IIapPackageModel* _iapPackage = nullptr;
    float _iapDiscount = 0;
    float _gemsDiscount = 0;
};

/// Grants the trader offer's stand-in item: the trader reward saved when its purchase began, once; and records the
/// purchase in the trader's row.
class AdventureTraderItemsProcessor final : public IProcessor {
public:
    bool Handles(const Item& item) const override { return item.Is(CustomItemType::AdventureTraderItems); }
    // Both arguments are ignored: the contents come from the persistence, not from the item that
    // was bought.
    ItemList ProcessPayout(const ItemData& entry, const ItemDto& item) override;

private:
    IAdventurePersistence& _persistence = Inject();
    // Looked up on use rather than on construction; the real items go back through this general
    // processor.
    Lazy<IItemsProcessor> _items;
};

/// Grants the late pass's stand-in item: the ended adventure's rewards, saved when its purchase began.
class AdventureLatePassItemsProcessor final : public IProcessor {
public:
    bool Handles(const Item& item) const override { return item.Is(CustomItemType::AdventurePassLateItems); }
    ItemList ProcessPayout(const ItemData& entry, const ItemDto& item) override;

private:
    IAdventurePersistence& _persistence = Inject();
    Lazy<IItemsProcessor> _items;
};

} // namespace brackwold
