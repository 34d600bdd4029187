/*
 * Opens the battle pass popup in one of two modes, a plain sale or a reminder to buy again.
 * Requests arrive through the popup model's two streams, which Initialize joins to Show; the popup
 * queue's ShowPopup takes the same road. Show sets the texts anew each time, while InitializeView
 * binds what changes on its own: the price, the ownership and the time left.
 */
#include "game/shop/battle_pass/panels/battle_pass_popup_presenter.h"

#include "base/text/decoration.h"
#include "game/localisation/script_localization.h"
#include "game/shop/battle_pass/i_battle_pass_model.h"
#include "game/shop/battle_pass/i_battle_pass_persistence.h"
#include "game/shop/battle_pass/i_battle_pass_popup_model.h"
#include "game/shop/packages/i_iap_package_model.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/formatter.h"

#include <stdexcept>

#include <fmt/format.h>

namespace brackwold {

void BattlePassPopupPresenter::Initialize() {
    _battlePassPopupModel.OpenDefault()
        .Subscribe([this](OfferPopupOpenBehaviour behaviour) { Show(false, behaviour); })
        .AddTo(Lifetime());
    _battlePassPopupModel.OpenBuyAgainPopup()
        .Subscribe([this](OfferPopupOpenBehaviour behaviour) { Show(true, behaviour); })
        .AddTo(Lifetime());
}

bool BattlePassPopupPresenter::ShouldShowPopup() const {
    // A reminder to buy again has nothing to offer once the pass is bought: the queue would show its owner the
    // popup's active look, unasked, perhaps days after the pace held it back.
    return _battlePassPopupModel.ShouldShowBuyAgainPopup() && _battlePassPopupModel.Offer() &&
           !_battlePassPopupModel.IsPurchased().Value();
}

// Sends the request through the model instead of calling Show, so the subscription made in
// Initialize must be in place; it then runs Show(true, Interstitial).
void BattlePassPopupPresenter::ShowPopup() {
    _battlePassPopupModel.OpenBuyAgainPopup().OnNext(OfferPopupOpenBehaviour::Interstitial);
}

std::string BattlePassPopupPresenter::HeldFor() const {
    const BattlePassId season = _battlePassPersistence.BattlePassId();
    // The month is padded to two digits: year 2031 and month 4 give "2031-04".
    return fmt::format("{}-{:02}", season.Year, season.Month);
}

void BattlePassPopupPresenter::InitializeView() {
    BattlePassPopupPanelView& view = View();
    // Without an offer the buy button gets neither a price nor a click handler. The handler keeps
    // the bare pointer, so the offer must live as long as this presenter's Lifetime.
    if (IIapPackageModel* offer = _battlePassPopupModel.Offer()) {
        offer->PriceString()
            .Subscribe([this](const std::string& price) { View().BuyButton().SetText(price); })
            .AddTo(Lifetime());
        view.BuyButton().OnButtonClicked().Subscribe([offer] { offer->InitiatePurchase(); }).AddTo(Lifetime());
    }
    // Bound to the stream, so a purchase made while the popup is open switches it to the owner's
    // look.
    _battlePassPopupModel.IsPurchased()
        .Subscribe([this](bool active) { View().SetIsActive(active); })
        .AddTo(Lifetime());
    _battlePassModel.SecondsLeftToReset()
        .Subscribe(
            [this](double seconds) { View().SetTimeLeft(Formatter::EndsIn(seconds, Colors::HighLightBattlePass2)); })
        .AddTo(Lifetime());
}

void BattlePassPopupPresenter::Show(bool buyAgainReminderMode, OfferPopupOpenBehaviour openBehaviour) {
    // Checked before anything is touched, so a bad value leaves the popup as it was.
    if (static_cast<int>(openBehaviour) < 0 || static_cast<int>(openBehaviour) > 2)
        throw std::out_of_range("openBehaviour");
    // Ends what the previous showing registered, so that its open behaviour can't act on this one.
    _transientDisposer.Clear();
    BattlePassPopupPanelView& view = View();
    ApplyOpenBehaviour(view, openBehaviour, _transientDisposer);
    SetupView(buyAgainReminderMode);
    Open();
}

void BattlePassPopupPresenter::SetupView(bool buyAgainReminderMode) {
    BattlePassPopupPanelView& view = View();
    // A reminder that reaches someone who has already bought the pass falls back to the ordinary
    // texts.
    const bool expired = buyAgainReminderMode && !_battlePassPopupModel.IsPurchased().Value();
    view.SetTitleText(expired ? ScriptLocalization::hero_pass_expired_title() : ScriptLocalization::battle_pass());
    view.SetSubtitleText(expired ? ScriptLocalization::hero_pass_new_season()
                                 : ScriptLocalization::unlock_plentiful_rewards());
    view.SetCtaText(expired ? ScriptLocalization::hero_pass_buy_again() : Formatter::GetHeroPassNow());
    view.SetBuyAgainGroupActive(expired);
    // Either mode uses up the saved reminder: a player who has just seen the plain sale also has
    // the flag cleared.
    if (_battlePassPersistence.ShouldShowBuyAgainPopup().Value())
        _battlePassPersistence.ShouldShowBuyAgainPopup().Set(false);
}

} // namespace brackwold
