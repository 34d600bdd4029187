/*
 * Moves the camera, late in each frame, part of the way towards a point above the hero, limits the
 * result to the room if one is set, and adds the shake last. Changing the room arms a flag that
 * makes the next tick go the whole way at once.
 */
#include "game/run/hud/camera/gameplay_camera_presenter.h"

#include "base/frame/frame_loop.h"
#include "game/run/hud/camera/camera_config.h"
#include "game/run/hud/camera/game_camera_view.h"
#include "game/run/level/i_level_model.h"
#include "game/run/player/player_hero_view.h"

namespace brackwold {

namespace {

/// A room that is narrower than the view is kept in its middle.
float LimitAxis(float position, float extent, float min, float max) {
    // With an extent of 10, a room from 0 to 16 gives 8, and one from 0 to 50 keeps the position
    // between 10 and 40.
    return max - min <= 2 * extent ? (min + max) / 2 : std::clamp(position, min + extent, max - extent);
}

} // namespace

void GameplayCameraPresenter::Initialize() {
    const GameMode mode = _level.GameMode();
    const bool startsWithOverview = mode == GameMode::Arena || mode == GameMode::BossEvent;
    _camera.SetZoom(startsWithOverview ? _camera.ZoomedOutOverviewSize() : _camera.GetDefaultSizeForMode(mode));
}

void GameplayCameraPresenter::LateTick() {
    const float deltaTime = FrameLoop::Current().DeltaTime();
    // While game time stands still so does the camera, except that a pending jump still happens.
    if (deltaTime == 0 && !_firstTime)
        return;

    const Vec2 target = _hero.Position() + Vec2::Up() * _config.CameraHeight;
    // With a speed of 5, a frame of 0.1 covers half of what is left; the clamp keeps a long frame
    // from overshooting.
    const float share = std::exchange(_firstTime, false) ? 1 : Clamp01(_config.LerpSpeed * deltaTime);
    const Vec2 position = _camera.Position() + (target - _camera.Position()) * share;
    _camera.SetPosition(LimitToBounds(position) + _shakeOffset);
}

void GameplayCameraPresenter::Shake(float seconds, float strength) {
    _shakeTween.Kill();
    // Otherwise the new shake would begin from wherever the old one was cut off.
    _shakeOffset = {};
    _shakeTween = Tween::ShakeBy({[this] { return _shakeOffset; }, [this](Vec2 offset) { _shakeOffset = offset; }},
                                 strength, seconds);
}

void GameplayCameraPresenter::SetWorldBounds(const Rect& bounds) {
    _worldBounds = bounds;
    _firstTime = true;
}

void GameplayCameraPresenter::ClearWorldBounds() {
    _worldBounds.reset();
    _firstTime = true;
}

Vec2 GameplayCameraPresenter::LimitToBounds(Vec2 position) const {
    if (!_worldBounds)
        return position;
    const Vec2 extents = _camera.Bounds().Size() / 2;
    return {LimitAxis(position.X, extents.X, _worldBounds->Min.X, _worldBounds->Max.X),
            LimitAxis(position.Y, extents.Y, _worldBounds->Min.Y, _worldBounds->Max.Y)};
}

} // namespace brackwold
