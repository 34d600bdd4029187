#pragma once

#include "base/inject/inject.h"
#include "game/shop/offers/i_interstitial_popup.h"

namespace brackwold {

class ILuckyDrawModel;
class ILuckyWheelNormalModel;
class IPanelManagementService;

/// The normal wheel opens by itself once in each event, until its panel has been seen.
class LuckyWheelNormalPopup final : public IInterstitialPopup {
public:
    InterstitialPopupSlot Slot() const override { return InterstitialPopupSlot::LuckyWheelNormal; }
    bool ShouldShowPopup() const override;
    void ShowPopup() override;
    std::string HeldFor() const override;

private:
    ILuckyWheelNormalModel& _model = Inject();
    IPanelManagementService& _panels = Inject();
};

/// The draw opens by itself when its event is first met and once more in its last day, while something is left.
class LuckyDrawPopup final : public IInterstitialPopup {
public:
    InterstitialPopupSlot Slot() const override { return InterstitialPopupSlot::LuckyDraw; }
    bool ShouldShowPopup() const override;
    void ShowPopup() override;
    std::string HeldFor() const override;

private:
    ILuckyDrawModel& _model = Inject();
    IPanelManagementService& _panels = Inject();
};

} // namespace brackwold
