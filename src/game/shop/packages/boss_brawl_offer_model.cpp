#include "game/shop/packages/boss_brawl_offer_model.h"

#include "game/modes/boss_event/i_boss_event_feature_persistence.h"
#include "game/modes/boss_event/i_boss_event_model.h"
#include "game/modes/events/i_event_state.h"
#include "game/services/purchases/i_iap_service.h"

namespace brackwold {

BossBrawlOfferModel::BossBrawlOfferModel(const IapDefinitionData& definition, IBossEventFeatureModel& bossEvent)
    : EventOfferModel(definition, bossEvent.EventState()), _bossEvent(bossEvent) {}

void BossBrawlOfferModel::MarkBought() {
    _persistence.GetIsPurchasedProperty(Definition().Id()).Set(true);
}

bool BossBrawlOfferModel::IsOnSale() const {
    return _bossEvent.State().Value() == BossEventStateType::Active &&
           !_persistence.GetIsPurchasedProperty(Definition().Id()).Value();
}

std::vector<Observable<Unit>> BossBrawlOfferModel::SaleChanges() {
    return {_bossEvent.State().AsUnit(), _persistence.GetIsPurchasedProperty(Definition().Id()).AsUnit(),
            IapService.OnPurchaseCompleted().AsUnit()};
}

} // namespace brackwold
