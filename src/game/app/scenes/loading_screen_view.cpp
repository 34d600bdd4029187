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
        // A frame is seen about a frame's length after it begins, so each step shows the time at which its frame will
        // be seen, and the end is on the screen when the time is up rather than a frame later. The length is judged by
        // the last frame's, up to the tenth of a second that a frame counts at most: one slow frame, as the main
        // screen's first with its uploads, says little of the next.
        const double seen = loop.Time(TimeType::Real) + loop.DeltaTime(TimeType::Unscaled);
        const float part = std::min(static_cast<float>((seen - start) / seconds), 1.0f);
        step(part);
        if (part >= 1)
            co_return;
        co_await NextFrame();
    }
}

} // namespace brackwold
