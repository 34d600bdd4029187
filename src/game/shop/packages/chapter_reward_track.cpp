/*
 * Wires the purchase part of a chapter track's panel and picks the steps' icons. FollowPurchase
 * binds the price, the button and the bought state to the view and returns one punch tween, which
 * PointAtPurchase replays on each call.
 */
#include "game/shop/packages/chapter_reward_track.h"

#include "engine/canvas/image.h"
#include "game/services/purchases/i_iap_service.h"
#include "game/shop/packages/chapter_reward_track_views.h"
#include "game/ui/tween_helpers.h"

#include <algorithm>

namespace brackwold::ChapterRewardTrack {

void ShowIcon(const std::vector<Image*>& icons, int index) {
    if (icons.empty())
        return;
    // With three icons, index 5 shows the last and index -1 the first. An empty list has to return
    // earlier, as clamp needs an upper bound that is not below the lower one.
    const auto shown = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(icons.size()) - 1));
    for (std::size_t i = 0; i < icons.size(); ++i)
        icons[i]->SetActive(i == shown);
}

Tween FollowPurchase(ChapterRewardTrackPanelView& view, const ReactiveProperty<std::string>& price,
                     const ReactiveProperty<bool>& bought, const std::string& storeId, IIapService& iap,
                     IDisposer& lifetime) {
    price.Subscribe([&view](const std::string& text) { view.SetPrice(text); }).AddTo(lifetime);
    // The store's id is captured by reference, so the caller's string must live as long as the
    // subscription; a temporary would dangle.
    view.PurchaseButton()
        .OnButtonClicked()
        .Subscribe([&iap, &storeId] { iap.InitiatePurchase(storeId); })
        .AddTo(lifetime);
    bought.Subscribe([&view](bool isBought) { view.SetIsPurchased(isBought); }).AddTo(lifetime);
    return TweenHelpers::CreateEmphasizeSequence(view.PurchaseButton().GetNode(), PunchScale, PunchSeconds, 10, 1);
}

void PointAtPurchase(const Tween& punch, ChapterRewardTrackPanelView& view) {
    punch.Restart();
    view.PurchaseTooltip().Trigger(TooltipSeconds);
}

} // namespace brackwold::ChapterRewardTrack
