#include "game/shop/packages/boss_brawl_offer_model.h"

#include "game/modes/boss_event/i_boss_event_feature_persistence.h"
#include "game/modes/boss_event/i_boss_event_model.h"
#include "game/modes/events/i_event_state.h"
#include "game/services/purchases/i_iap_service.h"

#include <algorithm>
#include <string>
#include <vector>

namespace brackwold {

BossBrawlOfferModel::BossBrawlOfferModel(const IapDefinitionData& definition, IBossEventFeatureModel& bossEvent)
    : EventOfferModel(definition, bossEvent.EventState()), _bossEvent(bossEvent) {}

void BossBrawlOfferModel::InitiatePurchase() {
    const std::string& storeId = Definition().StoreId();
    std::vector<BossEventOfferPurchaseSavegame>& open = _persistence.OpenOfferPurchases();
    std::erase_if(open,
                  [&storeId](const BossEventOfferPurchaseSavegame& purchase) { return purchase.StoreId == storeId; });
    open.push_back({.StoreId = storeId, .EventId = _persistence.CurrentId().Value()});
    EventOfferModel::InitiatePurchase();
}

void BossBrawlOfferModel::MarkBought() {
    std::vector<BossEventOfferPurchaseSavegame>& open = _persistence.OpenOfferPurchases();
    const auto kept = std::ranges::find(open, Definition().StoreId(), &BossEventOfferPurchaseSavegame::StoreId);
    if (kept != open.end()) {
        const bool isOfAnEndedEvent = kept->EventId != _persistence.CurrentId().Value();
        open.erase(kept);
        if (isOfAnEndedEvent)
            return;
    }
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
