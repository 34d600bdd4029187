#pragma once

#include "game/shop/offers/offer_popup_open_behaviour.h"

namespace brackwold {

class IGenericOfferModel;

/// The popup that shows one offer in full and sells it. Every caller, from bubbles and tiles to the panels of features
/// with offers of their own, opens it here.
class IOfferDetailsPopupPanelPresenter {
public:
    virtual ~IOfferDetailsPopupPanelPresenter() = default;

    /// Returns at once; the popup opens once its picture is ready. The offer must outlive the scope.
    virtual void OpenForOffer(IGenericOfferModel& offerModel, OfferPopupOpenBehaviour openBehaviour) = 0;
};

} // namespace brackwold
