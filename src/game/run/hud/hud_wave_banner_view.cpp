/*
 * Slides a banner in from the left, and out to the right, as one sequence per announcement.
 * SlideIn starts a fresh sequence and ThenSlideOut appends the exit, so the public methods differ
 * in what they put between the two and in how they wait.
 */
#include "game/run/hud/hud_wave_banner_view.h"

#include "base/tasks/waits.h"
#include "engine/scene/node_tweens.h"
#include "engine/text/label.h"

namespace brackwold {

Task<> HudWaveBannerView::Show(std::string text, CancellationToken token) {
    const Tween sequence = ThenSlideOut(SlideIn(text).AppendInterval(_showTime));
    // By default this is 0.3 + 1 + 0.25 = 1.55 seconds.
    co_await AwaitSeconds(sequence.Duration(), token);
}

Task<> HudWaveBannerView::ShowDontHide(std::string text, CancellationToken token) {
    return SlideIn(text).Wait(token);
}

Task<> HudWaveBannerView::Hide(CancellationToken token) {
    return ThenSlideOut(NewSequence()).Wait(token);
}

Tween HudWaveBannerView::SlideIn(const std::string& text) {
    Widget& widget = Widget::Of(GetNode());
    const Tween sequence = NewSequence();
    _contentText->SetText(text);
    // A throb cut short would otherwise leave its scale on the next text.
    _contentText->SetLocalScale(1);
    SetActive(true);
    return sequence.Append(TweenOffset(widget, {}, _showDuration).From(Vec2{-_xOffset, 0}).SetEase(Ease::OutBack))
        .Join(TweenFade(widget, 1, _showDuration).From(0.0f));
}

Tween HudWaveBannerView::ThenSlideOut(const Tween& sequence) {
    Widget& widget = Widget::Of(GetNode());
    return sequence.Append(TweenOffset(widget, {_xOffset, 0}, _hideDuration).SetEase(Ease::InQuad))
        .Join(TweenFade(widget, 0, _hideDuration))
        .AppendCallback([this] { SetActive(false); });
}

Tween HudWaveBannerView::NewSequence() {
    // Without this, the old sequence could still reach its last callback and hide the new
    // announcement.
    _sequence.Kill();
    return _sequence = Tween::Sequence(*this).SetUnscaled();
}

Task<> BlinkingHudWaveBannerView::Show(std::string text, CancellationToken token) {
    const Tween sequence = SlideIn(text);
    // The legs share the hold time: 1 second over 6 legs is about 0.17 each. Yoyo alternates
    // growing and shrinking, so an even count ends at the normal scale and an odd one would end
    // enlarged.
    const float legSeconds = ShowTime() / static_cast<float>(_punchScaleRepeat);
    sequence.Append(
        TweenScale(ContentText().GetNode(), _punchScale, legSeconds).SetLoops(_punchScaleRepeat, LoopType::Yoyo));
    return ThenSlideOut(sequence).Wait(token);
}

} // namespace brackwold
