#pragma once

#include "base/lifetime/disposer.h"
#include "base/reactive/subject.h"

#include <vector>

namespace brackwold {

class ItemRewardView;

/// Turns the face-down cards of one chest: each when it is tapped, or all at once.
class RewardItemFlipService final {
public:
    /// False when none of the views is a card. They are forgotten when the disposer ends.
    bool TrySetupFlipService(const std::vector<ItemRewardView*>& views, IDisposer& disposer);
    void FlipAll();
    bool IsAllItemsFlipped() const;
    Observable<Unit> OnItemFinishedFlip() const { return _finished; }

private:
    void Flip(ItemRewardView& view);

    std::vector<ItemRewardView*> _cards;
    Subject<Unit> _finished;
};

} // namespace brackwold
