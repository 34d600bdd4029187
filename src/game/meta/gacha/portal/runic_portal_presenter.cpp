/*
 * Runs the portal's screen on the first hero-card gacha that the shop lists. InitializeView wires
 * what is tied to the panel's lifetime: the resource bar, the two offer bubbles, the tutorial hint
 * and the end of the discount. OnBeforeOpen wires what is tied to one opening: the reward targets,
 * the buttons and their redrawing when a balance changes. DrawButtons and Buy read the same
 * discount flag from the shared portal model, so the texts shown and the purchase follow one
 * setting.
 */
#include "game/meta/gacha/portal/runic_portal_presenter.h"

#include "base/format/format_text.h"
#include "base/reactive/combine.h"
#include "base/text/decoration.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/localisation/script_localization.h"
#include "game/meta/gacha/i_gacha_models.h"
#include "game/meta/gacha/i_runic_portal_model.h"
#include "game/meta/rewards/i_reward_targets_service.h"
#include "game/meta/tutorial/i_tutorial_model.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/i_shop_panel_trigger.h"
#include "game/shop/offers/bubbles/bubble_details.h"
#include "game/shop/offers/bubbles/i_bubble_helper.h"
#include "game/shop/offers/i_offer_details_popup_panel_presenter.h"
#include "game/shop/packages/i_generic_offer_model.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/inline_sprites.h"
#include "game/ui/format/number_formatter.h"
#include "game/ui/resources/hud_resources_view.h"
#include "game/ui/widgets/offer_bubble_view.h"

#include <algorithm>

namespace brackwold {

RunicPortalPresenter::RunicPortalPresenter() {
    const auto& portals = _shop.HeroCardsGachaModelsById();
    if (portals.empty())
        throw std::logic_error("The runic portal needs a hero-card gacha");
    _heroShardsGachaModel = portals.Values().front();
    // Both lists are filled once here and stay as they are; the bubble subscriptions hold
    // references to these members.
    _runicPortalOffers = _shop.GenericOffersOfType(IapType::RunicPortalOffer);
    _rotatingHeroShardsOffer = _shop.GenericOffersOfType(IapType::RotatingHeroShardsOffer);
}

void RunicPortalPresenter::InitializeView() {
    RunicPortalView& view = View();
    _hudResourcesPresenterFactory.Create(view.Resources(), Lifetime());
    // Each bubble has its own disposer, so that setting one up again leaves the other's
    // subscriptions alone.
    SetupAvailableOfferForPurchase(_runicPortalOffers, view.RightBubbleView(), _rightTransientDisposer);
    SetupAvailableOfferForPurchase(_rotatingHeroShardsOffer, view.LeftBubbleView(), _leftTransientDisposer);
    _tutorialModel[TutorialStepId::EnterPortal]
        .Active()
        .Subscribe([&view](bool active) { view.ShowOpenTutorialHint(active); })
        .AddTo(Lifetime());
    // The discount ends only through this button as far as this screen is concerned. A trip to the
    // gem shop from Buy doesn't touch the flag, so the player comes back to the same prices.
    if (ReactiveButton* close = view.CloseButton())
        close->OnButtonClicked().Subscribe([this] { _runicPortalModel.DisableDiscount(); }).AddTo(Lifetime());
}

// Calls itself through the subscriptions that it leaves in `disposer`. `offers` and `bubble` are
// captured by reference and must outlive them, so pass a member list, never a temporary one.
void RunicPortalPresenter::SetupAvailableOfferForPurchase(const std::vector<IGenericOfferModel*>& offers,
                                                          BubbleView& bubble, TransientDisposer& disposer) {
    // The order of the list is the priority. With A closed and B open the bubble shows B, and A
    // opening later doesn't displace it, since only B is then watched; once B goes, the search
    // starts again from the front.
    const auto found = std::ranges::find_if(
        offers, [](const IGenericOfferModel* offer) { return offer->AvailableForPurchase().Value(); });
    // The set-up starts over at once when the offer that it rests on comes or goes. Its successor may become available
    // only after it has gone (its conditions hear of the same purchase later): then the set-up finds none, and waits
    // for the first of them to come.
    const auto again = [this, &offers, &bubble, &disposer](const IGenericOfferModel& offer) {
        offer.AvailableForPurchase()
            .Changes()
            .Subscribe([this, &offers, &bubble, &disposer] {
                // The old bubble set-up and watchers must go first, or each change would add
                // another set beside them.
                disposer.Clear();
                SetupAvailableOfferForPurchase(offers, bubble, disposer);
            })
            .AddTo(disposer);
    };
    if (found == offers.end()) {
        bubble.SetShowBubble(false);
        // Bought out or not yet open: the first to become available takes the bubble.
        for (const IGenericOfferModel* offer : offers)
            again(*offer);
        return;
    }
    IGenericOfferModel& offer = **found;
    bubble.SetShowBubble(true);
    BubbleDetails details;
    // A limited offer shows its countdown in place of the general description. The details take
    // the address of the offer's own seconds, not a copy, so the bubble can follow them.
    if (offer.IsTimeLimited())
        details.SecondsLeft = &offer.SecondsLeft();
    else
        details.Description = ScriptLocalization::portal_offer_bubble_name();
    details.BubbleIcon = offer.BubbleIcon();
    details.ShowPercentageOff = offer.Definition().ShowPercentageOff();
    details.OfferValue = offer.Definition().OfferValue();
    details.BubbleClick = [this, &offer] {
        _offerDetailsPopupPanelPresenter.OpenForOffer(offer, OfferPopupOpenBehaviour::Default);
    };
    details.ShowNotification = offer.ShowNotification();
    _bubbleHelper.SetupBubble(details, bubble, disposer);
    // Only the offer on display is watched from here on, under the same disposer as its bubble.
    again(offer);
}

void RunicPortalPresenter::OnBeforeOpen() {
    RunicPortalView& view = View();
    // Runestones and gems won while the portal is open are aimed at its own resource bar, and
    // heroes at the close button where there is one.
    _rewardTargetsService.OverrideTargetsToBar(view.Resources(), {CurrencyType::Runestone, CurrencyType::Gems});
    if (ReactiveButton* close = view.CloseButton())
        _rewardTargetsService.OverrideTarget(RewardTargetType::Heroes, close->GetNode());
    IHeroShardsGachaModel& gacha = *_heroShardsGachaModel;
    DrawButtons(_currenciesPersistence.GetCurrency(gacha.PrimaryCurrency()).Value());
    // Tied to the opening and not to the panel's lifetime: otherwise clicks would gain one more
    // handler with each opening, and a single click would buy several times.
    view.OpenOneButton().OnButtonClicked().Subscribe([this] { Buy(false); }).AddTo(OpenDisposer());
    view.OpenMultipleButton().OnButtonClicked().Subscribe([this] { Buy(true); }).AddTo(OpenDisposer());
    // The cost currency is watched as well, though only the primary amount is passed on, because
    // the gacha's button texts are generated anew on each redraw.
    CombineLatestNonAlloc(_currenciesPersistence.GetCurrency(gacha.CostCurrency()),
                          _currenciesPersistence.GetCurrency(gacha.PrimaryCurrency()))
        .Subscribe([this, &gacha] { DrawButtons(_currenciesPersistence.GetCurrency(gacha.PrimaryCurrency()).Value()); })
        .AddTo(OpenDisposer());
}

void RunicPortalPresenter::DrawButtons(std::int64_t runestones) {
    RunicPortalView& view = View();
    IHeroShardsGachaModel& gacha = *_heroShardsGachaModel;
    const std::int64_t price = gacha.PrimaryCurrencyPrice().Amount;
    // The line asks for runestones only below the price of one pull: at a price of 10 it shows
    // with 9 held and is gone with 10.
    view.CollectXToOpenTextActive(runestones < price);
    view.CollectXToOpenText(Colorize(
        FormatText(ScriptLocalization::collect_runes_to_open(), InlineSprites::RunicStone, Formatter::Amount(price)),
        Colors::HighlightPortalCollect));
    // The gacha decides the texts and whether the batch button is offered at all; an empty
    // discount text hides the discount group in the view.
    const GachaModelOpenMoreButtonDto texts = gacha.GenerateOpenMoreButtonDto(_runicPortalModel.OpenWithDiscount());
    view.OpenMultipleButton().SetVisible(texts.IsOpenMultipleEnabled);
    view.OpenMultipleButton().SetText(texts.OpenMultipleButtonText);
    view.OpenOneButton().SetText(texts.OpenOneButtonText);
    view.SetMultipleDiscount(texts.DiscountMultipleText);
}

void RunicPortalPresenter::Buy(bool multiple) {
    ItemDto payment;
    // A successful purchase completes the tutorial step, whichever button was used. A refusal is
    // taken as a lack of gems and leads to their shop category.
    if (_heroShardsGachaModel->BuyMore(payment, multiple, _runicPortalModel.OpenWithDiscount()))
        _tutorialModel[TutorialStepId::EnterPortal].Complete();
    else
        _shopPanelTrigger.ShowAndReturn(ShopCategoryType::Gems);
}

} // namespace brackwold
