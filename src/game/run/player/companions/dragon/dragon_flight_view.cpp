/*
 * Eases a dragon's position and rotation towards the hero's side and heading, frame by frame.
 */
#include "game/run/player/companions/dragon/dragon_flight_view.h"

#include "game/run/player/i_player_hero.h"

namespace brackwold {

void DragonFlightView::FollowPlayer(Vec2 target, float eagerness) {
    const float seconds = eagerness * DeltaTime();
    const auto heading = static_cast<float>(_playerHeroView->CharacterMovementAngle());
    // At the default 5, a frame of 0.02 seconds covers a tenth of the gap; the clamp keeps a long
    // frame from overshooting.
    SetPosition(Position() + (target - Position()) * Clamp01(_movementLerp * seconds));
    SetRotation(LerpAngle(Rotation(), heading, _rotationLerp * seconds));
}

} // namespace brackwold
