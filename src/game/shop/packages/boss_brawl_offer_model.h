#pragma once

#include "game/modes/boss_event/boss_event_savegame.h"
#include "game/services/purchases/open_purchases.h"
#include "game/shop/packages/event_offer_model.h"

namespace brackwold {

class IBossEventFeatureModel;
class IBossEventFeaturePersistence;

/// A boss-brawl offer (kind 22): on sale while a boss event runs that the player has unlocked, once in each event.
/// The event's record keeps what was bought, so a new event sells them all again. A purchase keeps the event it was
/// made in, so that a payment delivered after that event is no purchase of the event that runs then.
class BossBrawlOfferModel final : public EventOfferModel {
public:
    BossBrawlOfferModel(const IapDefinitionData& definition, IBossEventFeatureModel& bossEvent);

    void InitiatePurchase() override;

protected:
    void MarkBought() override;
    bool IsOnSale() const override;
    std::vector<Observable<Unit>> SaleChanges() override;

private:
    IBossEventFeatureModel& _bossEvent;
    IBossEventFeaturePersistence& _persistence = Inject();
    OpenPurchases<BossEventOfferPurchaseSavegame> _open;
};

/// Makes the boss event's offers for the shop.
using BossBrawlOfferFactory = EventOfferFactory<BossBrawlOfferModel, IBossEventFeatureModel, IapType::BossBrawlOffer>;

} // namespace brackwold
