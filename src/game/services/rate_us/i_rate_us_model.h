#pragma once

#include "base/tasks/task.h"
#include "game/economy/item_dto.h"

namespace brackwold {

/// Asks the player to rate the game after chosen chapters: the game's own panel the first time, the store's review
/// flow at every later one.
class IRateUsModel {
public:
    virtual ~IRateUsModel() = default;

    virtual void SetRateUsComplete(bool value) = 0;
    virtual bool RateUsReviewTriggered() const = 0;
    virtual Task<> TryNativeAppReview() = 0;
    virtual Task<> ShowRateUsPanel() = 0;
    /// The reward that the question shows as it opens, kept in the savegame until it is paid.
    virtual void HoldReward(ItemList reward) = 0;
    /// Pays the reward held, if there is one, and tells whether there was.
    virtual bool PayHeldReward() = 0;
};

} // namespace brackwold
