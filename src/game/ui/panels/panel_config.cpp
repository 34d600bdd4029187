/*
 * Builds the tweens that bring a panel in and take it away, each a slide or a scaling joined by a
 * fade.
 */
#include "game/ui/panels/panel_config.h"

#include "engine/canvas/widget.h"
#include "engine/scene/node_tweens.h"

namespace brackwold {

namespace {

constexpr float PunchOvershoot = 3;
/// A panel is opaque well before it has come to rest.
constexpr float FadeInShare = 0.5f;

} // namespace

Tween PanelConfig::CreateShowAnimation(Widget& rect, float xOffsetPosition) const {
    const bool slides = AnimationType == PanelAnimationType::SlideHorizontal;
    // The start pose is set at once, which also undoes what the last hiding left. With an offset
    // of 800, a slide enters from -800 to 0 and leaves from 0 to 800.
    rect.SetOffset({slides ? -xOffsetPosition : 0, rect.Offset().Y});
    rect.SetLocalScale(slides ? 1 : AnimateInScale);
    // The fade below runs to 1 in either case, so without Fades it goes from 1 to 1.
    rect.SetAlpha(Fades ? 0 : 1);

    const Tween motion =
        slides ? TweenOffset(rect, {0, rect.Offset().Y}, AnimateInDuration).SetEase(AnimateInEase)
               : TweenScale(rect.GetNode(), 1.0f, AnimateInDuration).SetEase(AnimateInEase, PunchOvershoot);
    // With a duration of 0.25 the fade is over after 0.125 seconds.
    return Tween::Sequence(rect).Append(motion).Join(TweenFade(rect, 1, AnimateInDuration * FadeInShare)).SetUnscaled();
}

Tween PanelConfig::CreateHideAnimation(Widget& rect, float xOffsetPosition) const {
    const Tween motion =
        AnimationType == PanelAnimationType::SlideHorizontal
            ? TweenOffset(rect, {xOffsetPosition, rect.Offset().Y}, AnimateOutDuration).SetEase(AnimateOutEase)
            : TweenScale(rect.GetNode(), AnimateOutScale, AnimateOutDuration).SetEase(AnimateOutEase, PunchOvershoot);
    const Tween fade = TweenFade(rect, Fades ? 0 : 1, AnimateOutDuration).SetEase(Ease::InQuad);
    return Tween::Sequence(rect).Append(motion).Join(fade).SetUnscaled();
}

} // namespace brackwold
