/*
 * Steps through a list of texts and keeps the label in line with the index.
 */
#include "game/ui/controls/horizontal_selector.h"

#include "engine/canvas/button.h"
#include "engine/text/label.h"

namespace brackwold {

void HorizontalSelector::Awake() {
    Widget::Awake();
    _previousButton->OnClicked().Subscribe([this] { Previous(); }).AddTo(Lifetime());
    _nextButton->OnClicked().Subscribe([this] { Next(); }).AddTo(Lifetime());
    RefreshShownValue();
}

void HorizontalSelector::SetIndex(int index) {
    // With no options this gives min(0, -1) = -1; std::clamp is not defined for such crossed
    // bounds.
    _index.Set(std::min(std::max(index, 0), Count() - 1));
    RefreshShownValue();
}

void HorizontalSelector::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    SetIndex(0);
}

void HorizontalSelector::AddOptions(const std::vector<std::string>& options) {
    _options.insert(_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void HorizontalSelector::Step(int direction) {
    const int next = _index.Value() + direction;
    // Adding Count keeps the remainder from going negative: with 3 options, a step back from 0
    // gives (-1 + 3) % 3 = 2.
    SetIndex(_loop && Count() > 0 ? (next + Count()) % Count() : next);
}

void HorizontalSelector::RefreshShownValue() {
    // The index can still be -1 when options are added after a clear, hence the clamp.
    _label->SetText(_options.empty() ? "" : _options[std::clamp(_index.Value(), 0, Count() - 1)]);
}

} // namespace brackwold
