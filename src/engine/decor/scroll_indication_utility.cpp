/*
 * Listens to a scroll view and turns each position it reports into the alpha of two hints, which
 * stay hidden until the first report.
 */
#include "engine/decor/scroll_indication_utility.h"

#include "engine/canvas/scroll_view.h"

namespace brackwold {

void ScrollIndicationUtility::Awake() {
    _startHint->SetAlpha(0);
    _endHint->SetAlpha(0);
    _scroll->OnScrolled().Subscribe([this](float position) { Show(position); }).AddTo(Lifetime());
}

void ScrollIndicationUtility::Show(float position) {
    // A vertical position is 1 at the top, so it is turned round.
    const float fromStart = _scroll->IsVertical() ? 1 - position : position;
    const bool canScroll = _scroll->CanScroll();
    // With a range of 0.05, a distance of 0.02 from the start gives an alpha of 0.4.
    _startHint->SetAlpha(canScroll ? Clamp01(fromStart / _range) : 0);
    _endHint->SetAlpha(canScroll ? Clamp01((1 - fromStart) / _range) : 0);
}

void ScrollIndicationUtility::Paint(End end, std::string_view part, Color color) {
    if (Node* node = (end == End::Start ? _startHint : _endHint)->GetNode().Find(part))
        node->Require<Widget>().SetColor(color);
}

} // namespace brackwold
