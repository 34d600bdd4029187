#pragma once

#include "base/reactive/observable.h"
#include "game/shop/offers/offer_popup_open_behaviour.h"

namespace brackwold {

class IIapPackageModel;

/// The three offers of the adventure pass, and the requests to show them.
class IAdventurePassPopupModel {
public:
    /// Catalogue ids of the Gold pass, the Diamond pass, and the Diamond pass for a holder of Gold.
    static constexpr int KGoldPassID = 110;
    static constexpr int KDiamondPassID = 136;
    static constexpr int KDiamondDiscountedPassID = 137;

    virtual ~IAdventurePassPopupModel() = default;

    virtual Observable<OfferPopupOpenBehaviour> OnOpen() const = 0;
    /// Null when the catalogue lacks it.
    virtual IIapPackageModel* GoldOffer() const = 0;
    virtual IIapPackageModel* DiamondOffer() const = 0;
    virtual IIapPackageModel* DiamondDiscountedOffer() const = 0;
    virtual void Open(OfferPopupOpenBehaviour behaviour = OfferPopupOpenBehaviour::Default) = 0;
};

} // namespace brackwold
