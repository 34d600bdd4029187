#pragma once

#include "game/shop/battle_pass/panels/battle_pass_popup_panel_view.h"
#include "game/shop/offers/i_interstitial_popup.h"
#include "game/shop/offers/offer_popup_open_behaviour.h"
#include "game/ui/panels/panel_presenter.h"

namespace brackwold {

class IBattlePassModel;
class IBattlePassPersistence;
class IBattlePassPopupModel;

/// Opens the pass's popup on the model's two requests: to sell the pass, or to remind a last season's owner to buy
/// again. A popup that opens unasked ignores taps outside it for two seconds, and one for an offer just unlocked also
/// hides its close button for that time. The popup queue sends the reminder when it is due.
class BattlePassPopupPresenter final : public PanelPresenter<BattlePassPopupPanelView>, public IInterstitialPopup {
public:
    void Initialize() override;
    InterstitialPopupSlot Slot() const override { return InterstitialPopupSlot::BattlePassBuyAgain; }
    bool ShouldShowPopup() const override;
    void ShowPopup() override;
    /// The season that the reminder is for.
    std::string HeldFor() const override;
    void Show(bool buyAgainReminderMode, OfferPopupOpenBehaviour openBehaviour);

private:
    void InitializeView() override;
    void SetupView(bool buyAgainReminderMode);

    IBattlePassModel& _battlePassModel = Inject();
    IBattlePassPopupModel& _battlePassPopupModel = Inject();
    IBattlePassPersistence& _battlePassPersistence = Inject();
    TransientDisposer _transientDisposer{Lifetime()};
};

} // namespace brackwold
