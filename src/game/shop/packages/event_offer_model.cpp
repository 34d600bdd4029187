/*
 * Keeps Enabled equal to the feature's unlock and the subclass's IsOnSale together. Setup does the
 * wiring because it calls the subclass's overrides, which a base constructor cannot reach; it
 * merges their changes with the unlock and evaluates once itself for the starting value.
 */
#include "game/shop/packages/event_offer_model.h"

#include "base/reactive/combine.h"
#include "game/modes/events/i_event_state.h"

namespace brackwold {

EventOfferModel::EventOfferModel(const IapDefinitionData& definition, const IEventState& event)
    : GenericOfferModel(definition), _event(event) {}

void EventOfferModel::Setup() {
    GenericOfferModel::Setup();
    OnPurchaseRecorded().Subscribe([this] { MarkBought(); }).AddTo(Disposer);
    std::vector<Observable<Unit>> changes = SaleChanges();
    changes.insert(changes.begin(), _event.IsUnlocked().AsUnit());
    Merge(changes).Subscribe([this] { UpdateEnabled(); }).AddTo(Disposer);
    UpdateEnabled();
}

void EventOfferModel::UpdateEnabled() {
    // The unlock is read first, so a locked feature does not reach IsOnSale.
    _enabled.Set(_event.IsUnlocked().Value() && IsOnSale());
}

} // namespace brackwold
