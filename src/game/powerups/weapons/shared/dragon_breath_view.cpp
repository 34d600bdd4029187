/*
 * Passes the rate of fire on as the aura's hit interval, in place of the shot's cooldown.
 */
#include "game/powerups/weapons/shared/dragon_breath_view.h"

namespace brackwold {

void DragonBreathView::Ignite(const ShootDto& shot, float rateOfFire) {
    Initialize(shot, rateOfFire);
}

} // namespace brackwold
