#pragma once

#include "engine/canvas/widget.h"

namespace brackwold {

class Label;

/// A line of text that runs round endlessly when it does not fit: `<ui.scrolling_label width="400"/>`.
class ScrollingLabel final : public Widget {
public:
    void SetText(const std::string& text);
    /// It goes on from where it was hidden.
    void Show(bool show) { SetActive(show); }

protected:
    bool LetsChildrenOverflow() const override { return true; }

private:
    void Update() override;

    Widget* _track = nullptr;
    Label* _label = nullptr;
    /// The same text again, which takes the first one's place when that has run out.
    Label* _echo = nullptr;
    float _secondsPerCharacter = 0.2f;
    float _secondsPerLap = 1;
    float _lap = 0;

    COMPONENT(ScrollingLabel, _track, _label, _echo, _secondsPerCharacter, SetText);
};

} // namespace brackwold
