#pragma once

#include "base/math/rect.h"
#include "base/tween/tween.h"
#include "engine/scene/component.h"
#include "game/run/game_mode.h"
#include "game/run/hud/camera/i_game_camera.h"

namespace brackwold {

class Camera;
class IRandom;
class Screen;

/// The camera over the field. There is one for the whole process, so its zoom and place carry over between scenes.
/// Sizes are half the height of the view, in units.
class GameCameraView final : public Component, public IGameCamera {
public:
    COMPONENT(GameCameraView, _camera, _zoomedOutOverviewSize, _bossModeZoom, _defaultSize, _ease, _uiTopOffset);

    Camera& GetCamera() const override { return *_camera; }

    Rect Bounds() const override;
    /// The same, less the top of the HUD and the screen's unsafe margins.
    Rect SafeAreaBounds() const;

    float ZoomedOutOverviewSize() const { return _zoomedOutOverviewSize; }
    float GetDefaultSizeForMode(GameMode gameMode) const;

    /// Takes game time, and replaces a zoom that is under way.
    void SetZoom(float size, float seconds = 0);

    Vec2 GetRandomPositionAtTheEdgeOfScreen(const Rect& offsetBounds, const Rect& spawningBounds,
                                            ScreenEdgeType screenEdgeType) const override;

private:
    IRandom& _random = Inject();
    Screen& _screen = Inject();
    Camera* _camera = nullptr;
    float _zoomedOutOverviewSize = 30;
    float _bossModeZoom = 22;
    float _defaultSize = 18;
    Ease _ease = Ease::InOutSine;
    /// The percentage of the height that the top of the HUD covers.
    float _uiTopOffset = 10;
    Tween _zoom;
};

extern template const ComponentType& ComponentTypeOf<GameCameraView>();

} // namespace brackwold
