#include "game/powerups/weapons/dragon_breath/dragon_breath_view.h"

namespace brackwold {

void DragonBreathView::Ignite(ShootDto shot, float rateOfFire) {
    shot.WeaponCooldown = rateOfFire;
    Initialize(shot);
}

} // namespace brackwold
