#pragma once

#include "game/powerups/weapons/shared/damage_aura_view.h"

namespace brackwold {

/// A cone of fire along the node's Y axis, which burns each target on a timer of its own: the Dragon Breath's, and the
/// flame of the dragons that others wake.
class DragonBreathView : public DamageAuraView {
public:
    COMPONENT(DragonBreathView);

    /// Lights or renews it. The rate of fire is in seconds between two hits on one target.
    void Ignite(const ShootDto& shot, float rateOfFire);
};

} // namespace brackwold
