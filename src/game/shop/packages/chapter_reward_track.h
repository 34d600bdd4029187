#pragma once

#include "base/lifetime/disposer.h"
#include "base/reactive/reactive_collection.h"
#include "base/reactive/reactive_property.h"
#include "base/tween/tween.h"
#include "game/ui/controls/button_theme.h"
#include "game/ui/widgets/speech_bubble.h"

#include <string>
#include <vector>

namespace brackwold {

class ChapterRewardTrackPanelView;
class IIapService;
class Image;

/// What the offers share that one purchase turns into a claim for each chapter of a track (the growth fund, the New
/// Year's boost): the steps' icons, their claims, and the taps before the purchase.
namespace ChapterRewardTrack {

/// The punch of the purchase button when a step is tapped before the purchase, and how long that step's tooltip shows.
constexpr float PunchScale = 1.25f;
constexpr float PunchSeconds = 0.25f;
constexpr float TooltipSeconds = 3;

/// Only the icon at the index shows, and the steps beyond the last icon share it.
void ShowIcon(const std::vector<Image*>& icons, int index);

/// The purchase frame shows the price until the offer is bought, and its button starts the store's purchase. Returns
/// the punch for `PointAtPurchase`.
Tween FollowPurchase(ChapterRewardTrackPanelView& view, const ReactiveProperty<std::string>& price,
                     const ReactiveProperty<bool>& bought, const std::string& storeId, IIapService& iap,
                     IDisposer& lifetime);

/// The same for an offer's model, which has the price, the state and the store's id of the purchase.
template <class Offer>
Tween FollowPurchase(ChapterRewardTrackPanelView& view, const Offer& offer, IIapService& iap, IDisposer& lifetime) {
    return FollowPurchase(view, offer.PriceString(), offer.IsPurchased(), offer.StoreId(), iap, lifetime);
}

/// Before the purchase a tap on a step points at the price, and toggles the purchase's tooltip, which says why.
void PointAtPurchase(const Tween& punch, ChapterRewardTrackPanelView& view);

/// A reached step's claim is grey until the offer is bought, and then the gain's green: before the purchase it only
/// points at the price.
template <class Step>
void FollowPurchaseOnSteps(const ReactiveProperty<bool>& bought, const std::vector<Step*>& steps, IDisposer& lifetime) {
    bought
        .Subscribe([&steps](bool isBought) {
            for (Step* step : steps)
                step->Button().SetTheme(isBought ? ButtonTheme::Green : ButtonTheme::Gray);
        })
        .AddTo(lifetime);
}

/// The step shows claimed while its key is in the list of claims.
template <class Step>
void FollowClaim(const ReactiveCollection<int>& claimed, int key, Step& step, IDisposer& lifetime) {
    claimed.ObserveAdd()
        .Filter([key](const CollectionEvent<int>& added) { return added.Value == key; })
        .Subscribe([&step] { step.UpdateRewardClaimedStatus(true); })
        .AddTo(lifetime);
    claimed.ObserveRemove()
        .Filter([key](const CollectionEvent<int>& removed) { return removed.Value == key; })
        .Subscribe([&step] { step.UpdateRewardClaimedStatus(false); })
        .AddTo(lifetime);
}

} // namespace ChapterRewardTrack

} // namespace brackwold
