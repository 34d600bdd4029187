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
    if (!canvas || _body->Width() <= 0)
        return;
    // In world units throughout: a canvas that gained height for a tall screen draws its units smaller than they are
    // wide in its own layout, and a list that clips its content hides whatever of the bubble leaves it.
    Rect room = canvas->WorldRect();
    for (const Widget* parent = Widget::Of(GetNode()).ParentWidget(); parent && parent != canvas;
         parent = parent->ParentWidget())
        if (parent->Clips())
            room = room.Intersection(parent->WorldRect());
    const Rect body = _body->WorldRect();
    const float scale = body.Width() / _body->Width();
    const float half = body.Width() / 2;
    const float reach = std::max(half - TailMargin * scale, 0.0f);
    const float home = body.Center().X - _body->Offset().X * scale;
    const float lowest = room.Min.X + ScreenMargin * scale + half;
    const float highest = room.Max.X - ScreenMargin * scale - half;
    const float wanted = lowest <= highest ? std::clamp(home + _side * reach, lowest, highest) : room.Center().X;
    const float shift = std::clamp(wanted - home, -reach, reach) / scale;
    _body->SetOffset({shift, _body->Offset().Y});
    _tail->SetOffset({-shift, 0});
}

void SpeechBubbleGroup::HandOver(SpeechBubbleView* next) {
    if (const Handle<SpeechBubbleView> last = std::exchange(_shown, next))
        last->SetVisible(false);
}

} // namespace brackwold
