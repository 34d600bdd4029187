/*
 * Animates the potion menu and formats the amounts on its buttons. Opening and closing both go
 * through `BeginAnimation`, which kills the running sequence, so that two never pull at the same
 * widgets. The slots then start one after another by index.
 */
#include "game/run/pickups/potions/potions_hud_view.h"

#include "engine/scene/node_tweens.h"
#include "engine/text/label.h"
#include "game/run/pickups/potions/potions_config.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/format/number_formatter.h"

namespace brackwold {

namespace {

constexpr int LargestAmountShown = 99;
constexpr float BackgroundAlpha = 0.9f;
constexpr float QuarterTurn = 90;

} // namespace

// 99 is shown as it is, while 100 becomes the text for 99 with a plus.
void PotionView::SetAmount(std::int64_t amount) {
    _amount->SetText(amount > LargestAmountShown ? Formatter::Amount(LargestAmountShown) + "+"
                                                 : Formatter::Amount(amount));
}

void PotionsHudView::AnimateOut() {
    BeginAnimation(true);
    const float seconds = _config.AnimationOutDuration;
    // Has no `From`, so the background carries on from wherever an interrupted closing left it.
    _animation.Insert(0, TweenFade(*_darkBackground, BackgroundAlpha, seconds).SetEase(Ease::OutQuart))
        .Insert(0, TweenScale(_darkBackground->GetNode(), 1, seconds).SetEase(Ease::OutQuart));
    for (int index = 0; index < std::ssize(PotionViews); ++index) {
        Widget& slot = PotionViews[index]->GetNode().Require<Widget>();
        // With a delay of 0.05 the third slot, index 2, starts after 0.1 seconds.
        const float start = _config.DelayInBetweenOut * static_cast<float>(index);
        _animation
            .Insert(start, TweenOffset(slot, GetPositionInCircle(index), seconds).From(Vec2{}).SetEase(Ease::OutBack))
            .Insert(start, TweenScale(slot.GetNode(), 1, seconds).From(0.0f).SetEase(Ease::OutQuart));
    }
}

void PotionsHudView::AnimateIn() {
    BeginAnimation(false);
    const float seconds = _config.AnimationInDuration;
    _animation.Insert(0, TweenFade(*_darkBackground, 0, seconds).SetEase(Ease::InQuart))
        .Insert(0, TweenScale(_darkBackground->GetNode(), 0.0f, _config.AnimationOutDuration).SetEase(Ease::InQuart));
    for (int index = 0; index < std::ssize(PotionViews); ++index) {
        Widget& slot = PotionViews[index]->GetNode().Require<Widget>();
        const float start = _config.DelayInBetweenIn * static_cast<float>(index);
        // Starts from the slot's present place and size, so closing halfway through the opening
        // makes no jump.
        _animation.Insert(start, TweenOffset(slot, {}, seconds).SetEase(Ease::InBack))
            .Insert(start, TweenScale(slot.GetNode(), 0.0f, seconds).SetEase(Ease::InQuart));
    }
}

// Must run before any tween is inserted, since it replaces the sequence that they go into.
void PotionsHudView::BeginAnimation(bool isOpening) {
    InvisibleButton->SetVisible(isOpening);
    _animation.Kill();
    _animation = Tween::Sequence(*this).SetUnscaled();
}

Vec2 PotionsHudView::GetPositionInCircle(int index) const {
    const auto count = static_cast<float>(PotionViews.size());
    // Four slots are 90 / 3 = 30 degrees apart and reach both ends of the quarter. Two are 90 / 2
    // = 45 apart and stop halfway.
    const float step = QuarterTurn / (count > 2 ? count - 1 : count);
    const Vec2 point = Vec2::FromAngle(step * static_cast<float>(index)) * _config.Radius;
    // Mirrors the arc to the left and cuts to whole units: a point at (70.7, 70.7) becomes (-70,
    // 70).
    return {-std::trunc(point.X), std::trunc(point.Y)};
}

} // namespace brackwold
