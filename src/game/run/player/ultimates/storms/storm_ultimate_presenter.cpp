/*
 * Rains projectiles round the hero while the ultimate is active. Subclasses give the rate and the
 * shot.
 */
#include "game/run/player/ultimates/storms/storm_ultimate_presenter.h"

#include "base/random/i_random.h"
#include "engine/scene/scene_bindings.h"
#include "game/run/player/player_hero_view.h"
#include "game/run/player/ultimates/storms/falling_projectile_view.h"

namespace brackwold {

namespace {

constexpr float StormRadius = 10;

} // namespace

StormUltimatePresenter::StormUltimatePresenter(TemplateRef projectile)
    : _projectiles(InstantiateViewPool<FallingProjectileView>(Inject(), std::move(projectile))) {}

void StormUltimatePresenter::SetUltimateActive(bool isActive) {
    // Drops the fraction left from the last phase.
    _drops = {};
    if (isActive)
        _shot = CreateStormShot();
}

void StormUltimatePresenter::TickActive(float seconds) {
    // At 30 a second, a frame of 0.05 seconds owes 1.5: one falls now, and two in the next such
    // frame.
    for (int due = _drops.Advance(seconds, DropsPerSecond()); due > 0; --due) {
        auto& view = _projectiles.Spawn(_playerHeroView.Position() + _random.InsideUnitCircle() * StormRadius);
        // Needed before Shoot, which ends by returning the view to its pool.
        WeaponView::SetViewPool(view, _projectiles);
        view.Initialize(_shot);
        view.Shoot().Forget();
    }
}

} // namespace brackwold
