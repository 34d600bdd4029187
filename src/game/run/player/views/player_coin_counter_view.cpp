/*
 * Shows the coin count with a small punch on each update, and scales the whole view in and out.
 */
#include "game/run/player/views/player_coin_counter_view.h"

#include "engine/scene/node_tweens.h"
#include "engine/text/world_label.h"

namespace brackwold {

namespace {

constexpr float TextPunchScale = 1.3f;
constexpr float TextPunchSeconds = 0.15f;

} // namespace

void PlayerCoinCounterView::UpdateText(const std::string& text) {
    _text->SetText(text);
    // Shifts by half the text's width, so a centred label keeps its left edge at 0: a text 3 wide
    // goes to 1.5. The bounds depend on the text, which is why it is set first.
    _text->SetLocalPosition({_text->LocalBounds().value_or(Rect{}).Size().X / 2, 0});
    _textPunch.Kill();
    _textPunch = TweenScale(_text->GetNode(), 1, TextPunchSeconds).From(TextPunchScale);
}

void PlayerCoinCounterView::DoTransition(bool visible) {
    // Stores the new state and compares the old one, so a repeated request leaves a running tween
    // alone.
    if (std::exchange(_isShown, visible) == visible)
        return;
    // A shrink left running would switch the view off after it had been shown again.
    _transition.Kill();
    if (!visible) {
        _transition = TweenScale(GetNode(), 0, _transitionOutScaleDuration).OnComplete([this] { SetActive(false); });
        return;
    }
    SetActive(true);
    SetLocalScale(0.0f);
    _transition = Tween::Sequence(GetNode())
                      .Append(TweenScale(GetNode(), 1, _transitionInScaleDuration))
                      .Append(PunchScale(GetNode(), _transitionPunchScale, _transitionInScalePunchDuration));
}

void PlayerCoinCounterView::Hide() {
    _transition.Kill();
    _isShown = false;
    SetActive(false);
}

} // namespace brackwold
