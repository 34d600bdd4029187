#pragma once

namespace brackwold {

/// The main screen's bubble of the day's free reward, as the row of offer bubbles beside it sees it.
class IShopAdRewardsBubblePresenter {
public:
    virtual ~IShopAdRewardsBubblePresenter() = default;

    /// The bubble shows: the day's next reward is offered and the player has levelled a talent. Read at the time of
    /// asking, so it holds before the bubble's first refresh too.
    virtual bool IsShown() const = 0;
};

} // namespace brackwold
