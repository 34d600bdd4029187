#include "game/app/scenes/loading_screen_view.h"

#include "base/frame/frame_loop.h"
#include "base/tasks/waits.h"
#include "base/tween/ease.h"
#include "engine/canvas/image.h"
#include "engine/canvas/widget.h"
#include "game/app/game_options.h"
#include "game/app/platform/preferences_manager.h"
#include "game/app/scenes/loading_screen_config.h"

namespace brackwold {

namespace {

constexpr float FadeSeconds = 0.5f;

} // namespace

void LoadingScreenView::Awake() {
    const std::string preferredKey = _preferences.OverrideableLoadingScreenKey();
    _background->SetSprite(
        _config.GetLoadingScreen(preferredKey.empty() ? _preferences.LoadingScreenKey() : preferredKey));
}

Task<> LoadingScreenView::Show() {
    if (_options.QuickStart)
        co_return;
    // The logo arrives as a white shape, and takes on its colours as it settles.
    co_await Animate(FadeSeconds, [this](float part) {
        _logo->GetNode().SetLocalScale(std::lerp(_fromScale, 1.0f, Eased(Ease::OutCubic, part)));
        _logo->SetAlpha(std::min(2 * part, 1.0f));
        _logo->SetFill(Color::White(), 1 - Eased(Ease::InQuad, part));
    });
}

Task<> LoadingScreenView::Hide() {
    if (!_options.QuickStart)
        co_await Animate(FadeSeconds, [this](float part) { _canvas->SetAlpha(1 - part); });
}

Task<> LoadingScreenView::Animate(float seconds, std::function<void(float)> step) {
    const FrameLoop& loop = FrameLoop::Current();
    const double start = loop.Time(TimeType::Real);
    // Done on the frame that reaches the end. Another frame's wait would draw the end's picture once more, a cover
    // faded out to nothing over a screen that is ready, and every launch and switch would finish a frame late.
    for (;;) {
        const float part = std::min(static_cast<float>((loop.Time(TimeType::Real) - start) / seconds), 1.0f);
        step(part);
        if (part >= 1)
            co_return;
        co_await NextFrame();
    }
}

} // namespace brackwold
