/*
 * Lights the flame by passing its shot and hit interval to Initialize.
 */
#include "game/powerups/weapons/dragon_breath/dragon_breath_view.h"

namespace brackwold {

void DragonBreathView::Ignite(const ShootDto& shot, float rateOfFire) {
    Initialize(shot, rateOfFire);
}

} // namespace brackwold
