#pragma once

#include "base/tasks/task.h"
#include "engine/scene/component.h"

#include <functional>

namespace brackwold {

class Image;
class PreferencesManager;
class Widget;
struct GameOptions;
struct LoadingScreenConfig;

/// The logo over a picture, which covers the game while it starts and while scenes are switched.
class LoadingScreenView final : public Component {
public:
    /// Covers the screen at once, and lets the logo grow into view.
    Task<> Show();
    Task<> Hide();

private:
    void Awake() override;
    /// Calls `step` each frame with the part of the time gone when the frame is seen, from 0 to 1, and ends on the
    /// frame of 1. By the wall clock: a frame counts at most a tenth of a second of game time, so a slow device's
    /// frames (the first ones of a launch above all, which upload the main screen's pages) would stretch a tween's half
    /// second to several.
    Task<> Animate(float seconds, std::function<void(float)> step);

    PreferencesManager& _preferences = Inject();
    const LoadingScreenConfig& _config = Inject();
    const GameOptions& _options = Inject();
    Widget* _canvas = nullptr;
    Image* _background = nullptr;
    Image* _logo = nullptr;
    float _fromScale = 1;

    COMPONENT(LoadingScreenView, _canvas, _background, _logo, _fromScale);
};

} // namespace brackwold
