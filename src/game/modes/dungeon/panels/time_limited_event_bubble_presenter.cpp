/*
 * Keeps two shop bubbles in step with the event offers that can be bought. The constructor sorts
 * the offers into two lists once, and Follow then watches each list and has SetupOffer redo its
 * bubble on a change. Each bubble has its own disposer for the click handler of the offer on show.
 */
#include "game/modes/dungeon/panels/time_limited_event_bubble_presenter.h"

#include "base/reactive/combine.h"
#include "game/modes/dungeon/panels/dungeon_event_views.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/catalogue/iap_unlock_condition_data.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/offers/i_offer_details_popup_panel_presenter.h"
#include "game/shop/packages/i_generic_offer_model.h"

#include <algorithm>

namespace brackwold {

TimeLimitedEventBubblePresenter::TimeLimitedEventBubblePresenter(DungeonEventPanelView& view, IDisposer& disposer)
    : _view(view), _disposer(disposer) {
    for (IGenericOfferModel* offer : _shop.GenericOffersOfType(IapType::TimeLimitedEventOffer)) {
        const auto& conditions = offer->Definition().UnlockConditions();
        // One tier condition among several is enough to put an offer in the tier list.
        const bool byTier = std::ranges::any_of(conditions, [](const IapUnlockConditionData& condition) {
            return condition.Type() == IapUnlockType::TimeLimitedRewardTierReached;
        });
        (byTier ? _tierOffers : _otherOffers).push_back(offer);
    }
    // Hidden first, so that neither bubble shows before SetupOffer has found an offer for it.
    _view.DungeonBubbleLeft->SetVisible(false);
    _view.DungeonBubbleRight->SetVisible(false);
    // Both lists must be complete by now: Follow collects its observables from them once, and its
    // subscription keeps a reference to the member list. An offer added later would not be
    // watched.
    Follow(_otherOffers, *_view.DungeonBubbleRight, _right);
    Follow(_tierOffers, *_view.DungeonBubbleLeft, _left);
}

void TimeLimitedEventBubblePresenter::Follow(const std::vector<IGenericOfferModel*>& offers, ReactiveButton& bubble,
                                             ITransientDisposer& shown) {
    std::vector<Observable<bool>> purchasable;
    purchasable.reserve(offers.size());
    for (IGenericOfferModel* offer : offers)
        purchasable.push_back(offer->AvailableForPurchase());
    CombineLatestNonAlloc(purchasable)
        .Subscribe([this, &offers, &bubble, &shown] { SetupOffer(offers, bubble, shown); })
        .AddTo(_disposer);
}

void TimeLimitedEventBubblePresenter::SetupOffer(const std::vector<IGenericOfferModel*>& offers, ReactiveButton& bubble,
                                                 ITransientDisposer& shown) {
    // Drops the previous offer's click handler; otherwise one tap would open the details of both
    // offers.
    shown.Clear();
    // List order decides: if the second and third offers can be bought, the second is shown, until
    // the first becomes available.
    const auto first = std::ranges::find_if(
        offers, [](const IGenericOfferModel* offer) { return offer->AvailableForPurchase().Value(); });
    IGenericOfferModel* offer = first == offers.end() ? nullptr : *first;
    bubble.SetVisible(offer != nullptr);
    if (!offer)
        return;
    bubble.OnButtonClicked()
        .Subscribe([this, offer] { _details.OpenForOffer(*offer, OfferPopupOpenBehaviour::Default); })
        .AddTo(shown);
    bubble.SetText(offer->LocalizedName());
    bubble.SetIcon(offer->Definition().FeatureGraphic());
}

} // namespace brackwold
