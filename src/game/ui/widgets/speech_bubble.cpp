#include "game/ui/widgets/speech_bubble.h"

#include "engine/canvas/canvas.h"
#include "engine/text/label.h"

namespace brackwold {

namespace {

/// In canvas units: the gap kept to the screen's edge, and how near the tail may come to a corner.
constexpr float ScreenMargin = 16;
constexpr float TailMargin = 64;

} // namespace

void SpeechBubbleView::SetText(const std::string& text) {
    _label->SetText(text);
}

void SpeechBubbleView::SetVisible(bool visible) {
    if (GetNode().IsActiveSelf() == visible || (visible && !_showsEmpty && _label->Text().empty()))
        return;
    if (auto* group = visible ? GetNode().GetInParent<SpeechBubbleGroup>() : nullptr)
        group->HandOver(this);
    SetActive(visible);
    _visibilityChanged.OnNext(visible);
}

void SpeechBubbleView::Trigger(float seconds) {
    _secondsLeft = seconds;
    SetVisible(!IsActive());
}

void SpeechBubbleView::LateUpdate() {
    KeepOnScreen();
    _secondsLeft -= UnscaledDeltaTime();
    if (_secondsLeft <= 0)
        SetVisible(false);
}

void SpeechBubbleView::KeepOnScreen() {
    const Canvas* canvas = GetNode().GetInParent<Canvas>();
    if (!canvas)
        return;
    const float reach = std::max(_body->Width() / 2 - TailMargin, 0.0f);
    const float room = std::max((canvas->Width() - _body->Width()) / 2 - ScreenMargin, 0.0f);
    const float home = _body->WorldRect().Center().X - _body->Offset().X;
    const float shift = std::clamp(std::clamp(home + _side * reach, -room, room) - home, -reach, reach);
    _body->SetOffset({shift, _body->Offset().Y});
    _tail->SetOffset({-shift, 0});
}

void SpeechBubbleGroup::HandOver(SpeechBubbleView* next) {
    if (const Handle<SpeechBubbleView> last = std::exchange(_shown, next))
        last->SetVisible(false);
}

} // namespace brackwold
