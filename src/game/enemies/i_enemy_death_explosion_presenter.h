#pragma once

#include "base/math/vec2.h"
#include "game/powerups/weapon_id.h"

namespace brackwold {

/// Blasts that hurt the enemies round a point. Their hits are secondary, so they never set off another.
class IEnemyDeathExplosionPresenter {
public:
    virtual ~IEnemyDeathExplosionPresenter() = default;

    virtual void SpawnDualPistolsEvolutionExplosion(Vec2 position, float damage, WeaponId source) = 0;
    virtual void SpawnSnowCannonExplosion(Vec2 position, float damage, float sizeScale, WeaponId source) = 0;
    virtual void SpawnSantaElvesExplosion(Vec2 position, float damage, float sizeScale, WeaponId source) = 0;
    virtual void SpawnFrostQueenLongWinterExplosion(Vec2 position, float damage, float sizeScale, WeaponId source) = 0;
};

} // namespace brackwold
