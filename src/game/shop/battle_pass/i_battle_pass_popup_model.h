#pragma once

#include "base/reactive/reactive_property.h"
#include "base/reactive/subject.h"
#include "game/shop/offers/offer_popup_open_behaviour.h"

namespace brackwold {

class IIapPackageModel;

/// The popup that sells the premium battle pass. Send why it opens to one of the two requests; a request made while
/// no main screen listens opens nothing later.
class IBattlePassPopupModel {
public:
    virtual ~IBattlePassPopupModel() = default;

    /// The pass's offer of the catalogue; null when it holds none.
    virtual IIapPackageModel* Offer() const = 0;
    /// Whether there is an offer to show; what leads to the popup hides while there is none.
    virtual const ReactiveProperty<bool>& HasOffer() const = 0;
    virtual const ReactiveProperty<bool>& IsPurchased() const = 0;
    /// The season that ended had the premium pass, and the reminder has not been shown.
    virtual bool ShouldShowBuyAgainPopup() const = 0;
    virtual Subject<OfferPopupOpenBehaviour>& OpenBuyAgainPopup() = 0;
    virtual Subject<OfferPopupOpenBehaviour>& OpenDefault() = 0;
};

} // namespace brackwold
