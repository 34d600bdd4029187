/*
 * Holds the state behind the popup that sells the premium pass: a raw pointer to the offer, a flag
 * beside it for those who watch, and two subjects that carry requests to open.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "game/shop/battle_pass/i_battle_pass_popup_model.h"

namespace brackwold {

class IBattlePassPersistence;
class IShopModel;

class BattlePassPopupModel final : public IBattlePassPopupModel, public IInitializable {
public:
    void Initialize() override;

    IIapPackageModel* Offer() const override { return _offer; }
    const ReactiveProperty<bool>& HasOffer() const override { return _hasOffer; }
    const ReactiveProperty<bool>& IsPurchased() const override;
    bool ShouldShowBuyAgainPopup() const override;
    // Both requests come out as mutable subjects: callers send on them directly and no code here
    // runs in between.
    Subject<OfferPopupOpenBehaviour>& OpenBuyAgainPopup() override { return _openBuyAgainPopup; }
    Subject<OfferPopupOpenBehaviour>& OpenDefault() override { return _openDefault; }

private:
    IShopModel& _shopModel = Inject();
    IBattlePassPersistence& _battlePassPersistence = Inject();
    // Starts null, in step with _hasOffer at false.
    IIapPackageModel* _offer = nullptr;
    ReactiveProperty<bool> _hasOffer{false};
    Subject<OfferPopupOpenBehaviour> _openBuyAgainPopup;
    Subject<OfferPopupOpenBehaviour> _openDefault;
};

} // namespace brackwold
