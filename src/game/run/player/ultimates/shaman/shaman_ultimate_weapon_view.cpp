/*
 * Circles a ring of orbs round its carrier. Activate hands the shot to every orb and shows the
 * ring, and LateUpdate moves the shared angle on and places the orbs again.
 */
#include "game/run/player/ultimates/shaman/shaman_ultimate_weapon_view.h"

#include "engine/scene/node.h"

namespace brackwold {

void ShamanSpiritOrbProjectileView::Initialize(const ShootDto& dto) {
    WeaponView::Initialize(dto);
    GetNode().SetLocalScale(dto.Radius);
}

void ShamanUltimateWeaponView::Activate(const ShootDto& dto) {
    for (ShamanSpiritOrbProjectileView* orb : _projectiles)
        orb->Initialize(dto);
    // Placed before the ring is shown, so that it does not appear at its old position.
    PlaceOrbs();
    SetActive(true);
}

void ShamanUltimateWeaponView::LateUpdate() {
    _angle = std::fmod(_angle + RotationSpeed * DeltaTime(), 360.0f);
    PlaceOrbs();
}

// In the world, because the spirit that carries the ring turns as it runs.
void ShamanUltimateWeaponView::PlaceOrbs() {
    // Three orbs stand 120 degrees apart: at an angle of 30 they are at 30, 150 and 270.
    const float step = 360 / static_cast<float>(_projectiles.size());
    Vec2 offset = Vec2{_orbitRadius, 0}.Rotated(_angle);
    for (ShamanSpiritOrbProjectileView* orb : _projectiles) {
        orb->SetPosition(Position() + offset);
        orb->SetRotation(0);
        offset = offset.Rotated(step);
    }
}

} // namespace brackwold
