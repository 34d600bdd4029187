#pragma once

#include "game/enemies/enemy_normal_type.h"

namespace brackwold {

/// What the gameplay scene draws the level's enemies with, fixed when the scene is built.
///
/// Enemies share the default layer with what lies on the ground (order 0: burning ground, mines, eggs) and with the
/// hero's side above them (companions at 40, the hero's own effects at 45 to 48, the hero at 50), while pick-ups lie in
/// the shadow layer and shots and hits in the effects layer. So the enemies keep to orders 1 to 39: the ordinary kinds
/// from `DefaultEnemySortingOrder` and the elites from `EliteEnemySortingOrder`, each kind lifted by its rank among the
/// level's kinds. Walkers come before flyers, and small before large, so that a flyer passes over the crowd, a big
/// walker over the small ones about it, and an elite over them all. A boss draws with the elites.
class ILevelAssetProvider {
public:
    static constexpr int DefaultEnemySortingOrder = 1;
    static constexpr int EliteEnemySortingOrder = 20;
    /// The ranks that fit below the elites; the largest kinds of a level with more share the last one.
    static constexpr int EnemySortingOrderSpan = EliteEnemySortingOrder - DefaultEnemySortingOrder;

    virtual ~ILevelAssetProvider() = default;

    /// The draw order of a kind's figure. A kind that the level never brings, as the development tools may spawn,
    /// takes the lowest order of its group.
    virtual int GetSortingOrder(EnemyNormalType type) const = 0;
};

} // namespace brackwold
