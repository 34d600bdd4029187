#pragma once

namespace brackwold {

/// Opens the pop-ups of offers.
class IOfferPopupPanelModel {
public:
    virtual ~IOfferPopupPanelModel() = default;

    virtual void ShowNoAdsOfferPopup() = 0;
};

} // namespace brackwold
