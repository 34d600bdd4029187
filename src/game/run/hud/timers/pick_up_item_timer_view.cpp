/*
 * Plays one badge's countdown as a task that a new countdown or the badge's deactivation cancels.
 */
#include "game/run/hud/timers/pick_up_item_timer_view.h"

#include "base/tasks/waits.h"
#include "engine/canvas/image.h"
#include "engine/scene/node_tweens.h"
#include "engine/text/label.h"
#include "game/ui/format/number_formatter.h"

namespace brackwold {

namespace {

constexpr float AppearDuration = 0.5f;

} // namespace

void PickUpItemTimerView::CountDown(int seconds, const SpriteRef& icon) {
    // Must be read before SetActive below, which would make every countdown look like a restart.
    const bool isRestart = IsActive();
    // Stops the previous task first, so that two never write to the same label.
    _countdown.Clear();
    _countdownText->SetText(Formatter::Amount(seconds));
    _icon->SetSprite(icon);
    _fill->SetFillAmount(1);
    if (!isRestart)
        SetLocalScale(0);
    SetActive(true);
    Run(seconds, isRestart, _countdown.Token()).Forget();
}

Task<> PickUpItemTimerView::Run(int seconds, bool isRestart, CancellationToken token) {
    co_await SlideTo(1, token);
    // A new badge has spent 0.5 seconds popping in, so for 10 seconds its fill drains in 9.5.
    const float drainSeconds = std::max(0.0f, static_cast<float>(seconds) - (isRestart ? 0 : AppearDuration));
    TweenMember(*_fill, &Image::FillAmount, &Image::SetFillAmount, 0.0f, drainSeconds)
        .SetEase(Ease::Linear)
        .KillOn(token);
    // With 3 seconds, 3 shows for the 0.5 of the slide, 2 and 1 for a second each and 0 for 0.5,
    // which makes 3 in all before it pops out.
    for (int left = seconds - 1; left > 0; --left) {
        _countdownText->SetText(Formatter::Amount(left));
        co_await AwaitSeconds(1, token);
    }
    _countdownText->SetText("0");
    co_await AwaitSeconds(AppearDuration, token);
    co_await SlideTo(0, token);
    SetActive(false);
}

Task<> PickUpItemTimerView::SlideTo(float scale, CancellationToken token) {
    return TweenScale(GetNode(), scale, AppearDuration).SetEase(Ease::InOutQuad).Wait(token);
}

} // namespace brackwold
