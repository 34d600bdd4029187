#pragma once

#include "game/shop/events/offer_list/i_offer_list_model.h"
#include "game/shop/packages/generic_offer_model.h"

namespace brackwold {

/// An offer of the offer list, one for each catalogue entry of the list's kind. It can be bought while the list's
/// event runs, holds it and has stock left; a purchase grants the list's payouts for it, not the entry's, and counts
/// against the event's stock.
class OfferListOfferModel final : public GenericOfferModel, public IOfferListOfferModel {
public:
    using Factory = IFactory<OfferListOfferModel&, const IapDefinitionData&>;

    using GenericOfferModel::GenericOfferModel;

    const ReactiveProperty<bool>& Enabled() const override { return _isEnabled; }
    const ReactiveProperty<ItemList>& Payouts() const override { return _listPayouts; }
    const ReactiveProperty<int>& Stock() const override { return _stock; }
    void InitiatePurchase() override;

private:
    void Setup() override;
    void Recompute();
    /// What a purchase pays in a list: its entry's payouts, scaled for the player; none when the list lacks it.
    ItemList PayoutsIn(const OfferListEvent& list) const;

    IOfferListModel& _offerList = Inject();
    ReactiveProperty<bool> _isEnabled{false};
    ReactiveProperty<int> _stock{0};
    ReactiveProperty<ItemList> _listPayouts;
};

} // namespace brackwold
