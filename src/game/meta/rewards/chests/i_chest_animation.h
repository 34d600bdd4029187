#pragma once

#include "base/reactive/observable.h"
#include "game/meta/rewards/chests/chest_reward_dto.h"

namespace brackwold {

struct Vec2;

/// The ordinary chest as another feature's panel sees it: shown closed, opened with its show, and the moment and the
/// place where its rewards come out.
class IChestAnimation {
public:
    virtual ~IChestAnimation() = default;

    virtual void SetShown(bool shown) = 0;
    /// Closed, in that look, hopping now and then to ask for a tap.
    virtual void ShowClosed(ChestVisualType look) = 0;
    virtual void Open() = 0;
    /// Ends an opening at once, with the chest open.
    virtual void FinishOpening() = 0;
    virtual bool IsOpening() const = 0;
    /// The moment for the rewards to come out.
    virtual Observable<Unit> OnOpened() const = 0;
    /// Where they come from, in canvas space.
    virtual Vec2 Mouth() const = 0;
};

} // namespace brackwold
