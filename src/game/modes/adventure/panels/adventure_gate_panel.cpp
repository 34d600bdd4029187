/*
 * Drives the time gate panel from two live values, the gate's state and the player's pass. Opening
 * a tile points the gate model at it and subscribes to both values; each change runs Render, which
 * drops the subscriptions of the last state and sets up those of the new one. Buttons only ask the
 * gate model to act, and the panel changes when the model reports a new state. Subscriptions
 * therefore live at three levels: the presenter's lifetime, one opening, and one state.
 */
#include "game/modes/adventure/panels/adventure_gate_panel.h"

#include "base/reactive/combine.h"
#include "engine/scene/node.h"
#include "game/localisation/script_localization.h"
#include "game/modes/adventure/i_adventure_pass_popup_model.h"
#include "game/services/ads/ad_placement.h"
#include "game/ui/format/formatter.h"
#include "game/ui/messages/i_generic_message_service.h"

namespace brackwold {

namespace {

// Finishes a render for the states that show as they are. The pass offer needs both conditions: a
// gate that is unlocking for a player with a Gold pass shows no offer, nor does a waiting gate for
// a player without a pass.
void ShowCommonEnd(AdventureGatePanelView& view, AdventureGateState state, AdventurePassType pass) {
    view.GroupDiamonds->SetActive(pass == AdventurePassType::Diamond);
    view.SetState(state);
    // While the gate opens, the pass's offer to open it sooner.
    view.GroupCtaPass->SetActive(state == AdventureGateState::Unlocking && pass == AdventurePassType::None);
}

} // namespace

// Sets only the groups that follow from the state alone; those that also depend on the pass are
// left to ShowCommonEnd. While unlocking, for example, the offers and the timer show, the action
// group is hidden and the header keeps the closed gate.
void AdventureGatePanelView::SetState(AdventureGateState state) {
    GroupCta->SetActive(state == AdventureGateState::WaitingToStart || state == AdventureGateState::ReadyToMoveOn);
    GroupOffers->SetActive(state == AdventureGateState::Unlocking);
    HeaderImage->SetSprite(state == AdventureGateState::ReadyToMoveOn ? GateOpenSprite : GateClosedSprite);
    GroupPreview->SetActive(state == AdventureGateState::Preview);
    GroupTimer->SetActive(state != AdventureGateState::Preview);
    // An open gate, or one the Diamond pass skips, opens in no time: its bar alone says so.
    TimerHeading->SetActive(state != AdventureGateState::ReadyToMoveOn);
    SetParticles(state);
}

void AdventureGatePanelView::SetParticles(AdventureGateState state) {
    if (state == AdventureGateState::ReadyToMoveOn)
        ParticleSystem->Play();
    else
        ParticleSystem->StopAndClear();
}

void AdventureGatePanelPresenter::Initialize() {
    _trigger.OnTileOpened()
        .Filter([](const AdventureOpenedTile& tile) { return tile.Type == AdventureTileType::TimeGate; })
        .Subscribe([this](const AdventureOpenedTile& tile) { OpenForTile(tile); })
        .AddTo(Lifetime());
}

// The pass button does the same in every state, so it is wired once here, unlike the action
// button, whose handler changes with the state.
void AdventureGatePanelPresenter::InitializeView() {
    View()
        .ButtonCtaPass->OnButtonClicked()
        .Subscribe([this] { _passPopup.Open(OfferPopupOpenBehaviour::Default); })
        .AddTo(Lifetime());
}

void AdventureGatePanelPresenter::OpenForTile(const AdventureOpenedTile& tile) {
    // Ends what the previous opening left behind, so that an earlier subscription cannot render
    // beside the new one.
    _openingDisposer.Clear();
    _stateDisposer.Clear();
    // Has to come before the subscription below, so that the first render already reads the state
    // and the times of this tile's gate.
    _gate.SetGateForTile(tile.Id, tile.CanSelect);
    // The pass is watched along with the state because buying one while the panel is open changes
    // what the gate offers.
    CombineLatest([](AdventureGateState state, AdventurePassType pass) { return std::pair(state, pass); },
                  _gate.AdventureGateState(), _persistence.AdventurePassState())
        .Subscribe([this](const std::pair<AdventureGateState, AdventurePassType>& shown) {
            Render(shown.first, shown.second);
        })
        .AddTo(_openingDisposer);
    // Without a current adventure the label keeps its text and the panel still opens.
    if (const AdventureSettings* adventure = _model.CurrentAdventure())
        View().TxtCtaPass->SetText(
            Formatter::GetAdventurePassNow(adventure->AdventureConfig().GateSettings().GateAdventurePassMultiplier));
    Open();
}

void AdventureGatePanelPresenter::Render(AdventureGateState state, AdventurePassType pass) {
    // The action button is shared by several states, and each setup adds a handler to it. Without
    // this, a gate that went from waiting to ready would answer one click with both BeginUnlocking
    // and MoveOn.
    _stateDisposer.Clear();
    AdventureGatePanelView& view = View();
    switch (state) {
    case AdventureGateState::WaitingToStart:
    case AdventureGateState::Unlocking:
    case AdventureGateState::ReadyToMoveOn:
        // Applies to the three states above only. A preview stays a preview for a Diamond player
        // too, since its case goes straight on to ShowCommonEnd.
        if (pass == AdventurePassType::Diamond) {
            // The Diamond pass skips every gate the player can reach, without waiting.
            view.SetState(AdventureGateState::ReadyToMoveOn);
            // Returns past ShowCommonEnd, which would call SetState with the real state and undo
            // the open look set just above.
            return SetupDiamondSkip();
        }
        if (state == AdventureGateState::WaitingToStart)
            SetupWaiting();
        else if (state == AdventureGateState::Unlocking)
            SetupUnlocking();
        else
            SetupReady();
        break;
    case AdventureGateState::Preview: break;
    default: throw std::out_of_range(fmt::format("state: State {0} not handled", state));
    }
    ShowCommonEnd(view, state, pass);
}

// Shows a full bar beside the gate's whole waiting time, the time that the player is spared. The
// click goes straight to MoveOn and never starts the timer.
void AdventureGatePanelPresenter::SetupDiamondSkip() {
    AdventureGatePanelView& view = View();
    view.GroupDiamonds->SetActive(true);
    view.TimerSlider->SetFraction(1);
    view.TimerText->SetText(Formatter::HoursOnlyTime(_gate.TotalSecondsForGate()));
    view.ActionButton->SetVisible(true);
    view.ActionText->SetText(ScriptLocalization::skip());
    view.ActionButton->SetTheme(ButtonTheme::LightBlue);
    view.ActionButton->OnButtonClicked().Subscribe([this] { MoveOn(); }).AddTo(_stateDisposer);
}

void AdventureGatePanelPresenter::SetupWaiting() {
    AdventureGatePanelView& view = View();
    view.TimerSlider->SetFraction(0);
    view.TimerText->SetText(Formatter::HoursOnlyTime(_gate.TotalSecondsForGate()));
    view.ActionButton->SetVisible(true);
    view.ActionText->SetText(ScriptLocalization::adventure_fortified_gate_start_unlocking());
    view.ActionButton->SetTheme(ButtonTheme::Green);
    view.ActionButton->OnButtonClicked().Subscribe([this] { BeginUnlocking().Forget(); }).AddTo(_stateDisposer);
}

void AdventureGatePanelPresenter::SetupUnlocking() {
    AdventureGatePanelView& view = View();
    // Read once per setup and captured by the timer below; a new render reads it again.
    const double total = _gate.TotalSecondsForGate();
    _gate.SecondsLeftToUnlock()
        .Subscribe([this, total](double left) {
            // The bar fills as time runs out: with a total of 3600 and 900 left it stands at 1 -
            // 0.25 = 0.75. A gate with a total of 0 counts as full, which avoids dividing by zero.
            View().TimerSlider->SetFraction(total > 0 ? static_cast<float>(1 - left / total) : 1);
            View().TimerText->SetText(Formatter::HoursOnlyTime(left));
        })
        .AddTo(_stateDisposer);
    _gate.AdsAvailable()
        .Subscribe([this](int left) {
            // The button and the cooldown text take turns: with 2 ads left the count and the
            // button show, with 0 only the cooldown does.
            View().GroupAdsLeft->SetActive(left > 0);
            View().TxtAdsLeft->SetText(Formatter::XAmount(left));
            View().AdButton->SetVisible(left > 0);
            View().AdCooldownText->GetNode().SetActive(left < 1);
        })
        .AddTo(_stateDisposer);
    _gate.AdCooldown()
        .Subscribe([this](double seconds) { View().AdCooldownText->SetText(Formatter::HoursOnlyTime(seconds, true)); })
        .AddTo(_stateDisposer);
    _gate.AdPayOut()
        .Subscribe([this](double seconds) {
            // The pass is read as each value arrives. A pass bought in the meantime also triggers
            // Render, which subscribes here anew.
            View().AdPayoutText->SetText(
                Formatter::SpeedUpTime(seconds, _persistence.AdventurePassState().Value() == AdventurePassType::Gold));
        })
        .AddTo(_stateDisposer);
    // Tied to the state like the other subscriptions, so each return to the unlocking state
    // creates the ad button's presenter again.
    _adButtons.Create(
        *view.AdButton, AdPlacement::AdventureGate, [this] { _gate.PurchaseItem(AdventureMonetizationType::Ad); },
        _stateDisposer);
    // Price and affordability come together, so the label is redrawn when either changes.
    CombineLatest([](bool canBuy, int price) { return std::pair(canBuy, price); }, _gate.CanBuyGemsPurchase(),
                  _gate.GemsPurchasePrice())
        .Subscribe([this](const std::pair<bool, int>& offer) {
            View().GemsText->SetText(
                Formatter::CanBuyWithCurrency(offer.second, CurrencyType::Gems, offer.first, true));
        })
        .AddTo(_stateDisposer);
    view.GemsButton->OnButtonClicked()
        .Subscribe([this] {
            // Asked at the moment of the click, since the gems may have changed since the label
            // was drawn. Too few end in a message, without the confirmation.
            if (!_gate.CanBuyGemsPurchase().Value())
                return _messages.ShowToaster(Formatter::NotEnoughCurrency(CurrencyType::Gems), 3);
            _messages.AskForConfirmation(ScriptLocalization::adventure_fortified_gate(),
                                         ScriptLocalization::adventure_fortified_gate_open_now(), [this](bool yes) {
                                             // Nothing is bought on a refusal, and the panel stays
                                             // as it is.
                                             if (yes)
                                                 _gate.PurchaseItem(AdventureMonetizationType::GemsPurchase);
                                         });
        })
        .AddTo(_stateDisposer);
}

void AdventureGatePanelPresenter::SetupReady() {
    AdventureGatePanelView& view = View();
    view.TimerSlider->SetFraction(1);
    view.TimerText->SetText(ScriptLocalization::adventure_fortified_gate_start_unlocked());
    view.ActionText->SetText(ScriptLocalization::adventure_trader_move_on());
    view.ActionButton->SetTheme(ButtonTheme::LightBlue);
    view.ActionButton->OnButtonClicked().Subscribe([this] { MoveOn(); }).AddTo(_stateDisposer);
}

// Shared by the ready gate and the Diamond skip. The panel closes before the gate model moves the
// player on.
void AdventureGatePanelPresenter::MoveOn() {
    Close();
    _gate.MoveOnFromGate();
}

// The button is locked while the start is awaited, so a second click cannot ask for another one.
// It must be enabled again afterwards, because the same button later serves to move on. The look
// of the running timer comes from Render, not from here.
Task<> AdventureGatePanelPresenter::BeginUnlocking() {
    View().ActionButton->SetInteractable(false);
    co_await _gate.TryStartTimer();
    View().ActionButton->SetInteractable(true);
}

} // namespace brackwold
