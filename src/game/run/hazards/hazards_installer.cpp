/*
 * Registers the hazard settings, the meteor pool, one spawner for each kind of hazard and the
 * factory for moving obstacles. Every spawner is bound as a HazardSpawner too, so they can be
 * handled alike.
 */
#include "game/run/hazards/hazards_installer.h"

#include "engine/assets/config.h"
#include "engine/scene/scene_bindings.h"
#include "game/run/hazards/level_dynamic_hazard_modifier_config.h"
#include "game/run/hazards/meteor_view.h"
#include "game/run/hazards/moving_obstacles.h"
#include "game/run/hazards/obstacle_spawners.h"
#include "game/run/hazards/strike_spawners.h"

namespace brackwold {

void InstallHazards(Container& container) {
    BindConfig<LevelDynamicHazardModifierConfig>(container, "run/hazards");
    // MeteorSpawner has this pool injected, whereas the other spawners make their own in their
    // constructors.
    BindViewPool<MeteorView>(container, "run/hazards/meteor");
    container.BindInterfacesAsSingleTo<MeteorSpawner, HazardSpawner>();
    container.BindInterfacesAsSingleTo<SlowNetSpawner, HazardSpawner>();
    container.BindInterfacesAsSingleTo<SnowballSpawner, HazardSpawner>();
    container.BindInterfacesAsSingleTo<RollingStoneSpawner, HazardSpawner>();
    // The extra interface lets other features ask for a cloud without knowing the spawner.
    container.BindInterfacesAsSingleTo<ThundercloudSpawner, HazardSpawner, IThundercloudSpawner>();
    container.BindInterfacesAsSingleTo<DustDevilSpawner, HazardSpawner>();
    container.BindFactory<IMovingObstaclesFactory, MovingObstacles>();
}

} // namespace brackwold
