/*
 * Fades one lazily built cover over the screen. Both directions share a single tween, so starting
 * a fade or resetting ends the one under way.
 */
#include "game/app/scenes/screen_transition_service.h"

#include "base/tasks/waits.h"
#include "engine/canvas/widget.h"
#include "engine/scene/node_tweens.h"
#include "engine/scene/scene.h"

namespace brackwold {

void ScreenTransitionService::Reset() {
    _fade.Kill();
    if (_cover)
        _cover->SetActive(false);
}

Task<> ScreenTransitionService::FadeIn(float duration) {
    // A Reset may have left the cover half faded, so it is made transparent before it is shown.
    Cover().SetAlpha(0);
    Cover().SetActive(true);
    co_await FadeTo(1, duration);
    // Lets a frame with the opaque cover pass before the caller goes on.
    co_await NextFrame();
}

Task<> ScreenTransitionService::FadeOut(float duration) {
    co_await FadeTo(0, duration).SetEase(Ease::InSine);
    // A fade that took over from this one decides for itself.
    if (!_fade.IsPlaying())
        Cover().SetActive(false);
}

Tween ScreenTransitionService::FadeTo(float alpha, float duration) {
    _fade.Kill();
    return _fade = TweenFade(Cover(), alpha, duration).SetUnscaled();
}

Widget& ScreenTransitionService::Cover() {
    if (!_cover)
        _cover = _scene.Instantiate<Widget>("app/screen_transition");
    return *_cover;
}

} // namespace brackwold
