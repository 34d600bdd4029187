/*
 * Holds what the elemental fights with and hands it to whichever presenter runs the fight. The
 * portal is one view for the whole fight, while strikes come from a pool and must be returned to
 * it. The portal, the whirlwinds and the strikes are all created with the boss's model as owner.
 */
#include "game/enemies/bosses/storm_elemental/storm_elemental_arms.h"

#include "base/inject/container.h"
#include "engine/render/world_bar.h"
#include "engine/scene/scene_bindings.h"
#include "game/enemies/bosses/storm_elemental/enemy_boss_storm_elemental_views.h"
#include "game/enemies/i_enemy_model.h"
#include "game/run/hazards/i_moving_obstacles.h"

namespace brackwold {

StormElementalArms::StormElementalArms(Container& container, EnemyBossStormElementalView& elemental, IEnemyModel& owner)
    : _elemental(elemental),
      _owner(owner),
      _portal(EnemyBossStormElementalPortalView::Create(container, elemental, owner)),
      _whirlwinds(container.Resolve<IMovingObstaclesFactory>().Create(elemental.WhirlwindTemplate, owner)),
      _strikes(InstantiateViewPool<EnemyBossStormElementalLightningStrikeView>(
          container, elemental.LightningStrikeTemplate, 0, true, &owner)) {}

// A health of 50 out of 200 sets the bar to 0.25.
void StormElementalArms::ShowPortalHealth(float health, float most) {
    _portal.HealthBar->SetValue(InverseLerp(0, most, health));
}

Task<> StormElementalArms::SendWhirlwind(Vec2 target, float speed, float damage) {
    const Vec2 start = _elemental.WhirlwindSpawnPoint();
    const Vec2 way = target - start;
    // A zero vector has no direction to normalise, hence the fixed one. Otherwise only the
    // direction is kept: from (0, 3) to (4, 0) the way is (4, -3), the direction (0.8, -0.6), and
    // a speed of 5 gives a velocity of (4, -3).
    const Vec2 direction = way.IsZero() ? Vec2::Down() : way.Normalized();
    return _whirlwinds.Send(start, direction * speed, damage);
}

EnemyBossStormElementalLightningStrikeView& StormElementalArms::LoadStrike(Vec2 at) {
    return _strikes.Spawn(_owner, at);
}

void StormElementalArms::Collect(EnemyBossStormElementalLightningStrikeView& strike) {
    _strikes.Despawn(strike);
}

} // namespace brackwold
