#pragma once

#include "base/lifetime/disposer.h"
#include "base/reactive/reactive_collection.h"
#include "base/tween/tween.h"
#include "game/ui/widgets/speech_bubble.h"

#include <vector>

namespace brackwold {

class Image;

/// What the offers share that one purchase turns into a claim for each chapter of a track (the growth fund, the New
/// Year's boost): the steps' icons, their claims, and the taps before the purchase.
namespace ChapterRewardTrack {

/// Only the icon at the index shows, and the steps beyond the last icon share it.
void ShowIcon(const std::vector<Image*>& icons, int index);

/// Before the purchase a tap on a step points at the price, and toggles that step's tooltip while hiding the others.
template <class Step>
void PointAtPurchase(const Tween& punch, const std::vector<Step*>& steps, Step& tapped, float tooltipSeconds) {
    punch.Restart();
    for (Step* other : steps)
        if (other != &tapped)
            other->Tooltip().SetVisible(false);
    tapped.Tooltip().Trigger(tooltipSeconds);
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
