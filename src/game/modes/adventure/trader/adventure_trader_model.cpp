/*
 * Fills the trader's offers from a tile's settings, sells them and pays out the items that stand
 * for store purchases. SetTraderForTile has to run first, as PurchaseItem and AbandonTrader use
 * the tile, price and payouts it leaves behind. Ad and gem purchases finish within PurchaseItem. A
 * money purchase takes two steps: PurchaseItem saves the reward and starts the store purchase, and
 * AdventureTraderItemsProcessor later reads that reward, marks the row and hands the items on.
 */
#include "game/modes/adventure/trader/adventure_trader_model.h"

#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/economy/transaction_data.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/packages/i_iap_package_model.h"

#include <fmt/format.h>

namespace brackwold {

void AdventureTraderModel::SetTraderForTile(AdventureTileId tile) {
    _tileDisposer.Clear();
    _tile = tile;
    const AdventureTileSettings* settings = _model.TryGetTile(tile);
    if (!settings)
        return;
    const auto follow = [this](ReactiveProperty<ItemList>& target, const ItemList& payout, ScalableMethod method) {
        // Each payout follows its calculated source until the tile changes, since both the source
        // and the link are given to _tileDisposer.
        target.Follow(_rewards.CreateReactivePayout(payout, method, _tileDisposer, true)).AddTo(_tileDisposer);
    };
    follow(_adPayOut, settings->AdPayoutTrader, ScalableMethod::GameRewards);
    follow(_gemsPayOut, settings->GemsPayoutTrader, ScalableMethod::GameRewards);
    follow(_iapPayOut, settings->IapPayoutTrader, ScalableMethod::Monetization);
    _persistence.ItemPurchasedInCurrentRow()
        .ObserveCountChanged(true)
        .Subscribe([this](int) {
            const auto& used = _persistence.ItemPurchasedInCurrentRow();
            _adAvailable.Set(!used.Contains(static_cast<int>(AdventureMonetizationType::Ad)));
            _gemsAvailable.Set(!used.Contains(static_cast<int>(AdventureMonetizationType::GemsPurchase)));
            _iapAvailable.Set(!used.Contains(static_cast<int>(AdventureMonetizationType::Iap)));
        })
        .AddTo(_tileDisposer);
    _price.Set(settings->GemsCostTrader);
    _currencies.GetCurrency(CurrencyType::Gems)
        .Subscribe([this](std::int64_t gems) { _canBuy.Set(gems >= _price.Value()); })
        .AddTo(_tileDisposer);
    // Cleared first so that the package of an earlier tile does not stay; the null also lets the
    // loop keep the first offer with a matching id.
    _iapPackage = nullptr;
    if (const auto* offers = _shop.OffersByType().Find(IapType::AdventureTraderOffers)) {
        for (IIapPackageModel* offer : *offers) {
            if (!_iapPackage && offer->Definition().Id() == settings->IapIdTrader)
                _iapPackage = offer;
        }
    }
    _iapDiscount = settings->IapTraderDiscount;
    _gemsDiscount = settings->GemsTraderDiscount;
}

void AdventureTraderModel::PurchaseItem(AdventureMonetizationType type) {
    switch (type) {
    case AdventureMonetizationType::Iap: {
        ItemList reward;
        for (const ItemDto& item : _iapPayOut.Value())
            reward.push_back({item.Id, item.Amount, 0});
        // Saved before the purchase starts, because the processor reads the reward from the
        // persistence and not from this model. The row is not marked yet, so a purchase that is
        // not completed leaves the offer open.
        _persistence.AddPurchasedTraderReward(reward);
        if (_iapPackage)
            _iapPackage->InitiatePurchase();
        return;
    }
    case AdventureMonetizationType::GemsPurchase:
        // A slot already used throws here, before gems are taken or items given.
        _persistence.AddItemPurchasedInCurrentRow(type);
        _transactions.Process(TransactionData::PayAndReceive({_catalog.Currency(CurrencyType::Gems, _price.Value())},
                                                             _gemsPayOut.Value(), TransactionSource::AdventureTrader));
        return;
    case AdventureMonetizationType::Ad:
        _persistence.AddItemPurchasedInCurrentRow(type);
        _transactions.Process(TransactionData::Receive(_adPayOut.Value(), TransactionSource::AdventureTrader));
        return;
    // The Diamond pass ends here, before anything is recorded or paid.
    default: throw std::out_of_range(fmt::format("monetizationType: the trader sells nothing for {}", type));
    }
}

void AdventureTraderModel::AbandonTrader() {
    _persistence.UpdateProgress(_tile, _model.GetStageNumberForTileRow(_tile), _model.AdventureId(), false);
}

// Recording a slot twice throws, hence the check before the row is marked. The row is marked even
// when the saved reward is empty.
ItemList AdventureTraderItemsProcessor::ProcessPayout(const ItemData&, const ItemDto&) {
    const ItemList reward = _persistence.GetPurchasedTraderReward();
    // The store reports a purchase once, so the row's money offer is taken here.
    if (!_persistence.ItemPurchasedInCurrentRow().Contains(static_cast<int>(AdventureMonetizationType::Iap)))
        _persistence.AddItemPurchasedInCurrentRow(AdventureMonetizationType::Iap);
    return reward.empty() ? ItemList{} : _items->ProcessPayout(reward, true);
}

ItemList AdventureLatePassItemsProcessor::ProcessPayout(const ItemData&, const ItemDto&) {
    ItemList rewards;
    for (const MsgItemDto& item : _persistence.GetPurchasedLatePassRewards())
        rewards.push_back({item.Id, item.Amount, item.Level});
    // The rewards are already copied into the local list. Clearing ahead of the payout means that
    // a repeated item finds nothing left to grant.
    _persistence.ClearLatePassRewards();
    return rewards.empty() ? ItemList{} : _items->ProcessPayout(rewards, true);
}

} // namespace brackwold
