#pragma once

#include "engine/scene/i_view_pool.h"
#include "game/run/player/ultimates/hero_ultimate_presenter_base.h"
#include "game/run/player/ultimates/rate_counter.h"

namespace brackwold {

class FallingProjectileView;
class IRandom;

/// An ultimate that drops projectiles at random points around the hero. One shot, made at the start, serves them all.
class StormUltimatePresenter : public HeroUltimatePresenterBase {
protected:
    explicit StormUltimatePresenter(TemplateRef projectile);

    virtual ShootDto CreateStormShot() = 0;
    virtual int DropsPerSecond() const = 0;

private:
    void SetUltimateActive(bool isActive) final;
    void TickActive(float seconds) final;

    IRandom& _random = Inject();
    IViewPool<FallingProjectileView>& _projectiles;
    ShootDto _shot;
    RateCounter _drops;
};

} // namespace brackwold
