/*
 * Keeps an offer's stock, payouts and availability in step with the current list. A delivery
 * briefly switches the payouts to the list of the purchase, and the next Recompute brings back the
 * current ones.
 */
#include "game/shop/events/offer_list/offer_list_offer_model.h"

#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/online/i_server_time_provider.h"
#include "game/services/purchases/i_iap_service.h"
#include "game/shop/catalogue/i_iap_definition_data.h"

namespace brackwold {

void OfferListOfferModel::Setup() {
    GenericOfferModel::Setup();
    _offerList.IsActive().Subscribe([this] { Recompute(); }).AddTo(Disposer);
    ServerTimeProvider.LastReceivedTime().Changes().Subscribe([this] { Recompute(); }).AddTo(Disposer);
    ScalableRewardsCalculator.OnRewardsChanged().Subscribe([this] { Recompute(); }).AddTo(Disposer);
    // The delivery pays what the list that it was bought in pays, whatever list is current now.
    _offerList.OnDelivering()
        .Subscribe([this] {
            // Not filtered by product: each offer switches its payouts, also those that were not
            // bought.
            if (const std::optional<OfferListEvent>& list = _offerList.DeliveringEvent())
                _listPayouts.Set(PayoutsIn(*list));
        })
        .AddTo(Disposer);
    // Counted with the grant: the stock and the purchase bonuses follow the record, not the store's confirmation.
    OnPurchaseRecorded()
        .Subscribe([this] {
            // Counted first, so that Recompute already subtracts this purchase from the stock.
            _offerList.IncreaseOfferBought(Definition().Id());
            Recompute();
        })
        .AddTo(Disposer);
    IapService.OnPurchaseCompleted().Subscribe([this] { Recompute(); }).AddTo(Disposer);
}

void OfferListOfferModel::InitiatePurchase() {
    // The record must exist before the store is asked, so that the delivery can find the list and
    // its payouts.
    _offerList.KeepPurchase(Definition().StoreId());
    GenericOfferModel::InitiatePurchase();
}

ItemList OfferListOfferModel::PayoutsIn(const OfferListEvent& list) const {
    const OrderedDictionary<int, OfferListEntry> offers = list.Offers();
    const OfferListEntry* entry = offers.Find(Definition().Id());
    return entry ? ScalableRewardsCalculator.ReplaceDTOs(entry->Payouts, ScalableMethod::Monetization, true)
                 : ItemList{};
}

void OfferListOfferModel::Recompute() {
    const int id = Definition().Id();
    const OrderedDictionary<int, OfferListEntry> offers = _offerList.Offers();
    const OfferListEntry* entry = _offerList.IsActive().Value() ? offers.Find(id) : nullptr;
    // With a stock of 3 and 2 bought, 1 is left. The floor of 0 covers a schedule that lowers the
    // stock below what was already bought.
    _stock.Set(entry ? std::max(0, entry->Stock - _offerList.OfferBought(id)) : 0);
    _listPayouts.Set(entry ? ScalableRewardsCalculator.ReplaceDTOs(entry->Payouts, ScalableMethod::Monetization, true)
                           : ItemList{});
    // Reads the stock just set, so it has to come after it.
    _isEnabled.Set(entry && _stock.Value() > 0);
}

} // namespace brackwold
