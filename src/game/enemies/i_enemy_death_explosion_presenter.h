#pragma once

#include "base/math/vec2.h"
#include "engine/scene/template_ref.h"
#include "game/powerups/weapon_id.h"

namespace brackwold {

/// Blasts that hurt the enemies round a point. Their hits are secondary, so they never set off another.
class IEnemyDeathExplosionPresenter {
public:
    virtual ~IEnemyDeathExplosionPresenter() = default;

    /// One of a pool for each template, which builds on `enemies.deaths.explosion`. The damage goes to each enemy in
    /// reach, and the scale multiplies the template's size.
    virtual void SpawnExplosion(const TemplateRef& look, Vec2 position, float damage, float sizeScale,
                                WeaponId source) = 0;
};

} // namespace brackwold
