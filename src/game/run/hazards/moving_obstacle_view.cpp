/*
 * Moves a pooled obstacle frame by frame inside one coroutine, turning its picture separately from
 * its path. The journey ends when the obstacle leaves an enlarged camera view or, if it has an
 * explosion, when its effect has hit the hero.
 */
#include "game/run/hazards/moving_obstacle_view.h"

#include "base/random/i_random.h"
#include "base/tasks/waits.h"
#include "engine/particles/particle_emitter.h"
#include "game/app/audio/i_audio_service.h"
#include "game/run/hud/camera/game_camera_view.h"
#include "game/run/modifiers/player_environment_effect_view.h"

namespace brackwold {

namespace {

/// An obstacle lives within so many times the camera's view.
constexpr float RangeInViews = 1.5f;

} // namespace

Task<> MovingObstacleView::Move(Vec2 velocity, float damage, CancellationToken token) {
    _effect->SetDamage(damage);
    // A reused view still carries the last journey's hit, and Explode leaves the body hidden, so
    // both are reset.
    _effect->SetHitPlayer(false);
    _body->SetActive(true);
    SetActive(true);
    for (float angle = _random.Angle(); IsInBounds() && !(_explosion && _effect->HitPlayer());) {
        GetNode().Translate(velocity * DeltaTime());
        _rotationRoot->SetLocalRotation(angle += _rotationSpeed * DeltaTime());
        co_await NextFrame(token);
    }
    if (_explosion)
        co_await Explode(token);
}

bool MovingObstacleView::IsInBounds() const {
    const Rect view = _camera.Bounds();
    // The bounds follow the camera: a view 20 units wide gives 30, so an obstacle may go 5 units
    // past either side.
    return Rect::FromCenter(view.Center(), view.Size() * RangeInViews).Contains(Position());
}

Task<> MovingObstacleView::Explode(CancellationToken token) {
    _body->SetActive(false);
    _explosion->Play();
    _audio.PlaySfx(_explosionSfx);
    while (_explosion->IsAlive())
        co_await NextFrame(token);
}

} // namespace brackwold
