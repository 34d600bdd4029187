#pragma once

#include "base/reactive/observable.h"

#include <string>

namespace brackwold {

class IIapPackageModel;

/// Decides which offer is pushed at the player in the offer popup, and when: the recurring popup on return to the
/// main screen, the popup of an offer that has just unlocked, and the requests of other features.
class IOfferPopupPanelModel {
public:
    virtual ~IOfferPopupPanelModel() = default;

    /// The offer for the next recurring or unlock popup, or null. A pending unlock popup stays pending until it has
    /// been shown; one whose offer is no longer on sale is dropped.
    virtual IIapPackageModel* GetOfferToShow(bool& justUnlocked) = 0;
    /// The offer that has just unlocked and waits for its popup, while it is on sale; else null.
    virtual IIapPackageModel* PendingUnlockedOffer() const = 0;
    virtual void UnlockedOfferShown() = 0;
    /// The player opened this offer's page themselves: an unlock popup for it that waits has been seen.
    virtual void OpenedByHand(const IIapPackageModel& offer) = 0;
    /// Whether the recurring or unlock popup is due now.
    virtual bool GetShouldShowPopup() const = 0;
    virtual void ShowNoAdsOfferPopup() = 0;
    /// Explicit requests; the popup opens each for the player to close at once.
    virtual Observable<IIapPackageModel*> OnShowOffer() const = 0;
    /// An id that names no offer is ignored.
    virtual void ShowPopupForIapStoreId(const std::string& iapStoreId) = 0;
};

} // namespace brackwold
