#include "game/app/scenes/loading_screen_view.h"

#include "engine/canvas/image.h"
#include "engine/scene/node_tweens.h"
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
    const auto whiten = [this](float amount) { _logo->SetFill(Color::White(), amount); };
    co_await Tween::Sequence(*this)
        .SetUnscaled()
        .Append(TweenScale(_logo->GetNode(), 1, FadeSeconds).From(_fromScale).SetEase(Ease::OutCubic))
        .Join(TweenFade(*_logo, 1, FadeSeconds / 2).From(0))
        .Join(Tween::Value(1.0f, 0, FadeSeconds, whiten).SetEase(Ease::InQuad));
}

Task<> LoadingScreenView::Hide() {
    if (!_options.QuickStart)
        co_await TweenFade(*_canvas, 0, FadeSeconds).SetUnscaled();
}

} // namespace brackwold
