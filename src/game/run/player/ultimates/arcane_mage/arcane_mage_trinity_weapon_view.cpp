/*
 * Lays out the orbs, beam and lightning for the shot's radius, then hands a slightly wider area to
 * the base class and turns the whole view each frame.
 */
#include "game/run/player/ultimates/arcane_mage/arcane_mage_trinity_weapon_view.h"

#include "engine/render/lightning_bolt.h"
#include "engine/render/line_strip.h"
#include "engine/scene/node.h"

namespace brackwold {

namespace {

constexpr Vec2 Corners[] = {{0, 1}, {0.866f, -0.5f}, {-0.866f, -0.5f}};

} // namespace

void ArcaneMageTrinityWeaponView::Initialize(const ShootDto& dto) {
    for (std::size_t index = 0; index < std::size(Corners); ++index) {
        const Vec2 corner = Corners[index] * dto.Radius;
        _balls.at(index)->SetLocalPosition(corner);
        _beam->SetPoint(static_cast<int>(index), corner);
        _lightningBolts.at(index)->SetStartNode(*_balls[index]);
        // The remainder closes the triangle: the bolt of orb 2 leads back to orb 0.
        _lightningBolts[index]->SetEndNode(*_balls.at((index + 1) % std::size(Corners)));
    }
    // Only the copy is widened: at radius 7 and thickness 0.7 the orbs stay at 7 while the damage
    // area gets 7.7.
    ShootDto area = dto;
    area.Radius += _thickness;
    DamageAuraView::Initialize(area);
}

void ArcaneMageTrinityWeaponView::Update() {
    SetRotation(Rotation() + _rotationSpeed * DeltaTime());
}

} // namespace brackwold
