/*
 * Ties each purchase of the offer to the boss event it was started in. InitiatePurchase keeps that
 * event's id, and MarkBought compares it with the current event once the purchase is recorded.
 * IsOnSale and SaleChanges give the base class what it needs to set Enabled.
 */
#include "game/shop/packages/boss_brawl_offer_model.h"

#include "game/modes/boss_event/i_boss_event_feature_persistence.h"
#include "game/modes/boss_event/i_boss_event_model.h"
#include "game/modes/events/i_event_state.h"
#include "game/services/purchases/i_iap_service.h"

#include <optional>
#include <string>
#include <utility>

namespace brackwold {

BossBrawlOfferModel::BossBrawlOfferModel(const IapDefinitionData& definition, IBossEventFeatureModel& bossEvent)
    : EventOfferModel(definition, bossEvent.EventState()),
      _bossEvent(bossEvent),
      _open(
          IapService, Disposer, [this](const std::string& storeId) { return storeId == Definition().StoreId(); },
          [this]() -> std::vector<BossEventOfferPurchaseSavegame>& { return _persistence.OpenOfferPurchases(); }) {}

void BossBrawlOfferModel::InitiatePurchase() {
    const std::string& storeId = Definition().StoreId();
    // The record has to exist before the base starts the payment, or a payment that completes
    // later could not be matched to its event.
    _open.Start(storeId, {.StoreId = storeId, .EventId = _persistence.CurrentId().Value()});
    EventOfferModel::InitiatePurchase();
}

void BossBrawlOfferModel::MarkBought() {
    const std::optional<BossEventOfferPurchaseSavegame> kept =
        TakeKeptPurchase(_persistence.OpenOfferPurchases(), Definition().StoreId());
    // A purchase kept from event 7 and delivered in event 8 leaves event 8's offer unbought;
    // without a kept record the purchase counts for the current event.
    if (kept && kept->EventId != _persistence.CurrentId().Value())
        return;
    _persistence.GetIsPurchasedProperty(Definition().Id()).Set(true);
}

bool BossBrawlOfferModel::IsOnSale() const {
    return _bossEvent.State().Value() == BossEventStateType::Active &&
           !_persistence.GetIsPurchasedProperty(Definition().Id()).Value();
}

std::vector<Observable<Unit>> BossBrawlOfferModel::SaleChanges() {
    // Both values that IsOnSale reads must be listed, or Enabled would keep an old answer.
    return {_bossEvent.State().AsUnit(), _persistence.GetIsPurchasedProperty(Definition().Id()).AsUnit(),
            IapService.OnPurchaseCompleted().AsUnit()};
}

} // namespace brackwold
