#pragma once

#include "base/math/rect.h"

namespace brackwold {

/// Makes the camera follow the hero during a run.
class IGameplayCameraPresenter {
public:
    virtual ~IGameplayCameraPresenter() = default;

    /// Replaces a shake that is under way. The strength is in units: 0.1 is a thud and 0.5 an earthquake.
    virtual void Shake(float seconds, float strength) = 0;

    /// Keeps the view inside a room. After either of these the camera jumps to its place, without gliding.
    virtual void SetWorldBounds(const Rect& bounds) = 0;
    virtual void ClearWorldBounds() = 0;
};

} // namespace brackwold
