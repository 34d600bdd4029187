#pragma once

#include "game/modes/arena/arena_savegame.h"
#include "game/services/purchases/open_purchases.h"
#include "game/shop/packages/event_offer_model.h"

namespace brackwold {

class IArenaFeatureModel;
class IArenaPersistence;
class IArenaPiggyBankModel;

/// An arena offer (kind 20), which sells the piggy bank: on sale while the arena runs and the player has cleared a
/// stage of it, once for each arena. Its countdown is the arena's, and a name with "{0}" names the featured weapon.
/// A purchase keeps the arena it was made in, so that a payment delivered after that arena pays that arena's bank.
class ArenaOfferModel final : public EventOfferModel {
public:
    ArenaOfferModel(const IapDefinitionData& definition, IArenaFeatureModel& arena);

    const ReactiveProperty<double>& SecondsLeft() const override;
    std::string LocalizedName() const override;
    void InitiatePurchase() override;

protected:
    void MarkBought() override;
    bool IsOnSale() const override;
    std::vector<Observable<Unit>> SaleChanges() override;

private:
    IArenaFeatureModel& _arena;
    IArenaPersistence& _persistence = Inject();
    IArenaPiggyBankModel& _bank = Inject();
    OpenPurchases<ArenaBankPurchaseSavegame> _open;
};

/// Makes the arena's offers for the shop.
using ArenaOfferFactory = EventOfferFactory<ArenaOfferModel, IArenaFeatureModel, IapType::ArenaOffer>;

} // namespace brackwold
