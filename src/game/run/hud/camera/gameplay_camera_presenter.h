/*
 * Declares the camera follower and the state it carries between frames: a pending jump, the shake
 * and the room.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "base/math/rect.h"
#include "base/tween/tween.h"
#include "game/run/hud/camera/i_gameplay_camera_presenter.h"

#include <optional>

namespace brackwold {

class GameCameraView;
class ILevelModel;
class PlayerHeroView;
struct CameraConfig;

/// Glides after the hero, within the walls of a room if there is one.
class GameplayCameraPresenter final : public IGameplayCameraPresenter,
                                      public IInitializable,
                                      public ILateTickable,
                                      public IDisposable {
public:
    void Initialize() override;
    void LateTick() override;
    // The tween's callbacks hold this object, so it must stop before the object goes.
    void Dispose() override { _shakeTween.Kill(); }

    void Shake(float seconds, float strength) override;
    void SetWorldBounds(const Rect& bounds) override;
    void ClearWorldBounds() override;

private:
    Vec2 LimitToBounds(Vec2 position) const;

    const CameraConfig& _config = Inject();
    GameCameraView& _camera = Inject();
    PlayerHeroView& _hero = Inject();
    ILevelModel& _level = Inject();

    // Set until the first late tick, and again whenever the room changes.
    bool _firstTime = true;
    // Added after the limit to the room, so a shake may show a little beyond its walls.
    Vec2 _shakeOffset;
    Tween _shakeTween;
    std::optional<Rect> _worldBounds;
};

} // namespace brackwold
