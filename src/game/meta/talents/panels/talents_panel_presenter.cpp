/*
 * Runs the talents panel: the grid of cards, the purchase button, the resets and the two offer
 * bubbles. InitializeView makes the cards and binds them to the stored levels, so a purchase or
 * reset redraws them without further calls from here. Buy hands the choice of talent to the
 * selection model, waits for the id, and celebrates on the card that AddCard filed under it.
 * Opening the panel can also pop the day's offer, unless a lesson or the pace of unasked panels
 * stands in the way.
 */
#include "game/meta/talents/panels/talents_panel_presenter.h"

#include "base/format/format_text.h"
#include "base/reactive/combine.h"
#include "base/tasks/waits.h"
#include "engine/scene/node_tweens.h"
#include "game/app/audio/i_audio_service.h"
#include "game/app/vibration/i_vibration_service.h"
#include "game/economy/i_not_enough_currency_model.h"
#include "game/localisation/script_localization.h"
#include "game/meta/main_screen/i_main_screen_buttons.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/rewards/i_reward_targets_service.h"
#include "game/meta/talents/i_talents_model.h"
#include "game/meta/talents/offers/i_talent_offer_model.h"
#include "game/meta/talents/panels/talent_view.h"
#include "game/meta/talents/talent_config.h"
#include "game/meta/talents/talent_migration.h"
#include "game/meta/talents/talent_selection_model.h"
#include "game/meta/talents/talents_persistence.h"
#include "game/meta/tutorial/i_tutorial_model.h"
#include "game/powerups/effects_config.h"
#include "game/shop/offers/i_offer_details_popup_panel_presenter.h"
#include "game/shop/offers/unasked/i_unasked_panels.h"
#include "game/shop/packages/i_generic_offer_model.h"
#include "game/ui/format/formatter.h"
#include "game/ui/messages/i_generic_message_service.h"
#include "game/ui/widgets/speech_bubble.h"

namespace brackwold {

class StatsPanelView;

namespace {

// Lit and dark take one BlinkSeconds each, so a full celebration lasts 4 x 2 x 0.2 = 1.6 seconds.
constexpr int Blinks = 4;
constexpr float BlinkSeconds = 0.2f;
constexpr float PunchSize = 0.18f;
constexpr float PunchSeconds = 0.5f;
constexpr int BlinkSound = 1;

// Shared by the ordinary and the legacy reset, so both state the refund in the same words.
std::string RefundText(std::int64_t coins) {
    return FormatText(ScriptLocalization::talent_reset_confirmation(),
                      Formatter::Coins(static_cast<double>(coins), true));
}

} // namespace

void TalentsPanelPresenter::Initialize() {
    _buttons.Add<TalentsPanelView>(MainScreenButtonId::Talents, {.UnlockChapter = _unlocks.TalentsUnlockChapter,
                                                                 .UnlockedEarly = _talents.IsUnlocked(),
                                                                 .Notification = _talents.CanBuy(),
                                                                 .TutorialSteps = {TutorialStepId::UpgradeTalent}});
}

void TalentsPanelPresenter::InitializeView() {
    TalentsPanelView& view = View();
    _resourceBars.Create(*view.Resources, Lifetime());
    // The rarity's enum value is the index of its group, here and in AddCard. A view with too few
    // groups makes at() throw.
    for (const TalentRarity rarity : EnumValues<TalentRarity>())
        view.Groups.at(static_cast<std::size_t>(rarity))->Title->SetText(ToLocalizedString(rarity));
    for (const TalentData& talent : _config.Talents)
        AddCard(talent);

    view.BuyButton->OnButtonClicked().Subscribe([this] { Buy().Forget(); }).AddTo(Lifetime());
    view.SkipButton->OnButtonClicked().Subscribe([this] { _skipsCelebration = true; }).AddTo(Lifetime());
    view.StatsButton->OnButtonClicked().Subscribe([this] { Panels().Open<StatsPanelView>(); }).AddTo(Lifetime());
    // The flag is read at the tap, not when the button is bound, so the button moves on to the
    // ordinary reset once the legacy question is settled.
    view.ResetButton->OnButtonClicked()
        .Subscribe([this] { (_persistence.LegacyReset().Value() ? AskForLegacyReset() : AskForReset()).Forget(); })
        .AddTo(Lifetime());

    // The button's text and colour depend on more than the level: coins earned elsewhere change
    // CanBuy, and rolls can come from an offer.
    CombineLatestNonAlloc(_talents.Level(), _talents.CanBuy(), _talents.TalentRolls())
        .Subscribe([this] { RefreshPurchase(); })
        .AddTo(Lifetime());
    _talents.CanReset().Subscribe([&view](bool can) { view.ResetButton->SetVisible(can); }).AddTo(Lifetime());
    _tutorial[TutorialStepId::UpgradeTalent]
        .Active()
        .Subscribe([&view](bool isActive) { view.Tutorial->SetActive(isActive); })
        .AddTo(Lifetime());

    SetupOfferBubble(*view.TalentOfferBubble, _talentOffers);
    SetupOfferBubble(*view.RerollOfferBubble, _rerollOffers);

    if (_migration.ShowMigratedMessage())
        _messages.ShowMessage(ScriptLocalization::talent_migration_header(),
                              ScriptLocalization::talent_migration_body());
}

// Serves both kinds of offer through their common interface. The handler keeps a reference to the
// model, which must therefore live as long as the panel's subscriptions.
void TalentsPanelPresenter::SetupOfferBubble(ReactiveButton& bubble, const ITalentOfferModel& offers) {
    offers.IsOfferOn().Subscribe([&bubble](bool isOn) { bubble.SetVisible(isOn); }).AddTo(Lifetime());
    bubble.OnButtonClicked()
        .Subscribe([this, &offers] {
            // Read at the tap, as the current offer can change while the bubble is visible; with
            // none, the tap does nothing.
            if (IGenericOfferModel* offer = offers.CurrentOffer().Value()) {
                _offerPopup.OpenedByHand(*offer);
                _offerDetails.OpenForOffer(*offer, OfferPopupOpenBehaviour::Default);
            }
        })
        .AddTo(Lifetime());
}

Task<> TalentsPanelPresenter::OpenAsync() {
    // The panel finishes opening first, so the lesson and the offer are judged as they stand then.
    co_await PanelPresenter::OpenAsync();
    // A lesson on this panel comes first; the offer waits for a later opening.
    const bool isTeaching = _tutorial[TutorialStepId::UpgradeTalent].Active().Value() ||
                            _tutorial[TutorialStepId::UpgradeTalentAndReRoll].Active().Value();
    // Leaves before TryPopOffer, which would spend the day. No hold is placed either: the pop is
    // still due at the next opening on the same day.
    if (isTeaching)
        co_return;
    // The pop answers the player's own tap on the panel: what greeted the launch or the hour does not hold it back, and
    // it takes none of their turns. Only a new player's first runs stay quiet; the day's offer waits meanwhile for a
    // later opening.
    if (!_unasked.MayOpen(true)) {
        // Records the wait without spending the day, where TryPopOffer would have marked it as
        // done.
        _offerPopup.HoldOffer();
        co_return;
    }
    // Asked for, so a tap beside it closes it at once, as from its bubble.
    if (IGenericOfferModel* offer = _offerPopup.TryPopOffer())
        _offerDetails.OpenForOffer(*offer, OfferPopupOpenBehaviour::Default);
}

void TalentsPanelPresenter::OnBeforeOpen() {
    // While the panel is open, coin rewards head for its own resource bar. OnBeforeClose has to
    // undo this, or they would still be aimed at a closed panel.
    _rewardTargets.OverrideTargetsToBar(*View().Resources, {CurrencyType::Coins});
}

void TalentsPanelPresenter::OnBeforeClose() {
    _rewardTargets.CancelOverrides();
}

void TalentsPanelPresenter::AddCard(const TalentData& talent) {
    TalentView& card = _cardPool.Spawn(View().Groups.at(static_cast<std::size_t>(talent.Rarity))->Cards);
    // Buy looks the card up here by the id that the selection returns, so each talent in the
    // configuration needs a card.
    _cards.Add(talent.Id, &card);
    const ReactiveProperty<int>& level = _persistence.LevelOf(talent);
    // The handler keeps references to card and talent; the talent belongs to the configuration,
    // whose list must not be reallocated while the panel lives.
    level.Subscribe([this, &card, &talent](int now) { card.ShowOwned(_effects, talent, now); }).AddTo(Lifetime());
    card.OnButtonClicked()
        .Filter([&level] { return level.Value() > 0; })
        .Subscribe([&card] { card.SpeechBubble().Trigger(); })
        .AddTo(Lifetime());
}

void TalentsPanelPresenter::RefreshPurchase() {
    TalentsPanelView& view = View();
    const int level = _talents.Level().Value();
    view.TalentLevel->SetActive(level > 0);
    view.TalentLevel->SetText(FormatText(ScriptLocalization::talent_level(), level));

    const int rolls = _talents.TalentRolls().Value();
    // The maximum is tested before rolls and price: rolls may be left over at the top, and the
    // price is 0 there, which would otherwise read as a free level.
    const bool isMax = _talents.IsMaxLevel();
    view.UnlockLabel->SetActive(!isMax);
    // Stays tappable when the player can't pay, because Buy then answers with the panel for
    // missing currency.
    view.BuyButton->SetInteractable(!isMax);
    view.BuyButton->SetTheme(rolls > 0 ? ButtonTheme::Purple : ButtonTheme::Yellow);
    if (isMax)
        view.BuyButton->SetText(ScriptLocalization::maxed_out_short());
    else if (rolls > 0)
        view.BuyButton->SetText(Formatter::TalentRollsLeft(rolls));
    else
        view.BuyButton->SetText(Formatter::CanBuyWithCurrency(static_cast<double>(_talents.Price()),
                                                              CurrencyType::Coins, _talents.CanBuy().Value(), true));
}

Task<> TalentsPanelPresenter::Buy() {
    // Nothing is chosen or paid on this path; the payment is passed on only to say what is
    // missing.
    if (!_talents.CanBuy().Value()) {
        _notEnough.Open(_talents.GetUpgradePayment());
        co_return;
    }
    // Suspends until the player has picked. The payment is not taken here, and the card's new
    // level arrives through its own subscription.
    const int talentId = co_await _selection.ShowOptions();
    co_await Celebrate(_cards.GetValue(talentId));
}

Task<> TalentsPanelPresenter::Celebrate(TalentView* card) {
    View().SkipButton->SetVisible(true);
    View().Scroll->ScrollTo(*card);
    _vibration.Vibrate(VibrationType::Pop);
    PunchScale(card->GetNode(), PunchSize, PunchSeconds);
    _audio.PlaySfx(SfxClipType::TalentSelection);
    // Hidden first, so that Trigger starts from a hidden bubble even if an earlier tap left it
    // showing.
    card->SpeechBubble().SetVisible(false);
    card->SpeechBubble().Trigger();

    for (int blink = 0; blink < Blinks; ++blink) {
        // The first blink is lit with the pluck of the choice itself, and only the later ones ring.
        if (blink > 0)
            _audio.PlaySfx(SfxClipType::TalentSelection, BlinkSound);
        for (const bool isLit : {true, false}) {
            card->SetGlowVisible(isLit);
            co_await AwaitSeconds(BlinkSeconds);
        }
        // Checked after the glow has gone out, so leaving early doesn't leave the card lit. A skip
        // therefore waits for the blink under way, at most 0.4 seconds.
        if (_skipsCelebration)
            break;
    }
    View().SkipButton->SetVisible(false);
}

Task<> TalentsPanelPresenter::AskForReset() {
    // The free reset changes only the price line; the question and the refund stay the same.
    const std::string price = _persistence.FreeReset().Value() ? ScriptLocalization::free()
                                                               : Formatter::Gems(_config.ResetTalentsPrice, true);
    // Red, as a hero's reset is: the coins come back, but every level is gone.
    const ButtonClickResult answer = co_await _messages.AskForConfirmation2Buttons(
        ScriptLocalization::talent_reset_header(), RefundText(_talents.RefundAmount()),
        ScriptLocalization::loadOut_transfer_level_no(), ScriptLocalization::reset() + "\n" + price, {}, {},
        ButtonColor::Red);
    // The reset sits on the right button. An answer other than that one leaves the talents as they
    // are.
    if (answer == ButtonClickResult::RightButtonClick)
        _talents.ResetTalents();
}

Task<> TalentsPanelPresenter::AskForLegacyReset() {
    std::string body = ScriptLocalization::talent_migration2_body();
    // With nothing to refund the sentence is left out, so the player isn't promised 0 coins.
    if (_migration.RefundAmount() > 0)
        body += "\n\n" + RefundText(_migration.RefundAmount());
    const ButtonClickResult answer = co_await _messages.AskForConfirmation2Buttons(
        ScriptLocalization::talent_migration2_header(), body, ScriptLocalization::talent_keep_button(),
        ScriptLocalization::talent_old_talents_button());
    // Keeping the talents clears the flag, so the next tap on the reset button asks the ordinary
    // question. Any answer but the right button counts as keeping.
    if (answer == ButtonClickResult::RightButtonClick)
        _migration.MigrateLegacyTalents();
    else
        _persistence.LegacyReset().Set(false);
}

} // namespace brackwold
