/*
 * Keeps the mark at a local offset as long as the radius, so that turning this node each frame
 * carries it round.
 */
#include "game/powerups/weapons/shotgun/shotgun_view.h"

#include "game/run/player/i_player_hero.h"

namespace brackwold {

void ShotgunView::UpdateRange(float radius) {
    _range->SetLocalPosition({0, radius});
}

void ShotgunView::LateUpdate() {
    const auto facing = static_cast<float>(_playerHeroView.CharacterMovementAngle());
    SetRotation(LerpAngle(Rotation(), facing, DeltaTime() * _turnRate));
}

} // namespace brackwold
