#pragma once

#include "game/run/hazards/strike_view.h"

namespace brackwold {

class IGameplayCameraPresenter;

/// A burning rock that hurts the hero once. The gameplay scope has a pool of them, which bosses share.
class MeteorView final : public StrikeView {
public:
    COMPONENT(MeteorView);

    /// The damage is in points. Completes when the dust has settled, and the view can go back to its pool.
    Task<> Shoot(float damage) { return Shoot(damage, _radius, _delay); }
    Task<> Shoot(float damage, float radius, float warningSeconds);

private:
    Lazy<IGameplayCameraPresenter> _camera;
};

} // namespace brackwold
