/*
 * Fills in a track step's amount, icon and progress, and swaps the panel's two frames so that one
 * is active at a time.
 */
#include "game/shop/packages/chapter_reward_track_views.h"

#include "game/shop/packages/chapter_reward_track.h"
#include "game/ui/format/formatter.h"

#include <algorithm>

namespace brackwold {

void ChapterRewardStepView::SetAmount(int amount) {
    _amountText->SetText(Formatter::XAmount(amount));
}

void ChapterRewardStepView::SetGemIconIndex(int index) {
    ChapterRewardTrack::ShowIcon(_gemIcons, index);
}

float ChapterRewardStepView::SetReach(int current, int target) {
    // Current 3 of target 4 gives 0.75, and 6 of 4 is cut to 1, which marks the step reached. A
    // target of 0 counts as 1, so nothing divides by zero.
    const float fill = std::clamp(static_cast<float>(current) / static_cast<float>(std::max(target, 1)), 0.0f, 1.0f);
    _targetReached = fill >= 1;
    return fill;
}

void ChapterRewardTrackPanelView::SetIsPurchased(bool bought) {
    _purchaseFrame->SetActive(!bought);
    _isPurchasedFrame->SetActive(bought);
}

} // namespace brackwold
