#pragma once

#include "base/math/vec2.h"
#include "base/tasks/task.h"
#include "engine/scene/i_view_pool.h"

namespace brackwold {

class Container;
class EnemyBossStormElementalLightningStrikeView;
class EnemyBossStormElementalPortalView;
class EnemyBossStormElementalView;
class IEnemyModel;
class IMovingObstacles;

/// The storm elemental's portal, whirlwinds and lightning, as every fight with it uses them. The portal starts hidden;
/// what is still on the field goes with the owner, the boss's model, when it ends.
class StormElementalArms {
public:
    StormElementalArms(Container& container, EnemyBossStormElementalView& elemental, IEnemyModel& owner);

    EnemyBossStormElementalPortalView& Portal() const { return _portal; }
    /// Fills the portal's bar to that share of its most.
    void ShowPortalHealth(float health, float most);
    /// A whirlwind from the elemental's hand towards the target, straight down when it stands there. The speed is in
    /// units a second, the damage a share of the hero's full health. Completes once it has gone.
    Task<> SendWhirlwind(Vec2 target, float speed, float damage);
    /// A strike that warns where it falls; give it back once it has struck.
    EnemyBossStormElementalLightningStrikeView& LoadStrike(Vec2 at);
    void Collect(EnemyBossStormElementalLightningStrikeView& strike);

private:
    EnemyBossStormElementalView& _elemental;
    IEnemyModel& _owner;
    EnemyBossStormElementalPortalView& _portal;
    IMovingObstacles& _whirlwinds;
    IViewPool<EnemyBossStormElementalLightningStrikeView>& _strikes;
};

} // namespace brackwold
