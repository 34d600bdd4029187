/*
 * Animates the ad bubble: it slides in from beyond the screen's side, counts down with sound,
 * number and a draining fill, and slides out. One cancellation token runs through all the steps of
 * a countdown, so its owner can stop it at any point and start another movement from there.
 */
#include "game/run/ad_bubble/in_game_ad_bubble_view.h"

#include "base/tasks/waits.h"
#include "engine/canvas/widget.h"
#include "engine/scene/node_tweens.h"
#include "game/app/audio/i_audio_service.h"

namespace brackwold {

void InGameAdBubbleView::Awake() {
    Rect().SetOffset({_outScreenPos, 0});
}

Widget& InGameAdBubbleView::Rect() const {
    return GetNode().Require<Widget>();
}

Task<> InGameAdBubbleView::CountDown(int count, std::string text, SpriteRef icon, CancellationToken token) {
    _description->SetText(text);
    _icon->SetSprite(icon);
    Node& counter = _counterText->GetNode();
    // Resets what an earlier countdown, perhaps cancelled halfway, left behind.
    counter.SetLocalScale(1);
    Rect().SetOffset({_outScreenPos, 0});
    SetCounterReviveText(count);
    _fill->SetFillAmount(1);

    co_await SlideIn(token);
    counter.SetLocalScale(_bigScale);
    // Not awaited: the fill drains over the whole count while the loop below takes one second for
    // each number.
    TweenMember(*_fill, &Image::FillAmount, &Image::SetFillAmount, 0, static_cast<float>(count)).KillOn(token);
    // A count of 3 ticks at 3, 2, 1 and then 0. With slides of 0.6 seconds and the half second at
    // zero, the bubble takes 0.6 + 3 + 0.5 + 0.6 = 4.7 seconds.
    for (int second = count; second >= 1; --second) {
        _audioService.PlaySfx(SfxClipType::CountdownTick);
        SetCounterReviveText(second);
        counter.SetLocalScale(_bigScale);
        co_await TweenScale(counter, 1, 1).SetEase(Ease::OutQuart).KillOn(token).Wait(token);
    }
    _audioService.PlaySfx(SfxClipType::CountdownTick);
    SetCounterReviveText(0);
    co_await AwaitSeconds(0.5f, token);
    co_await SlideOut(token);
}

Task<> InGameAdBubbleView::SlideIn(CancellationToken token) {
    co_await TweenOffset(Rect(), {0, 0}, _slideDuration).SetEase(Ease::OutQuart).KillOn(token).Wait(token);
}

Task<> InGameAdBubbleView::SlideOut(CancellationToken token) {
    co_await TweenOffset(Rect(), {_outScreenPos, 0}, _slideDuration).SetEase(Ease::InQuart).KillOn(token).Wait(token);
    _onClosedSubject.OnNext();
}

} // namespace brackwold
