/*
 * Runs a text that is too wide for its box round in a loop of two copies. SetText derives the time
 * of a lap from the text's length, and Update turns the part of the lap that is done into the
 * track's offset.
 */
#include "game/ui/widgets/scrolling_label.h"

#include "engine/text/label.h"

namespace brackwold {

void ScrollingLabel::SetText(const std::string& text) {
    if (text == _label->Text())
        return;
    _label->SetText(text);
    _echo->SetText(text);
    _secondsPerLap = _secondsPerCharacter * static_cast<float>(_label->ShownText().size());
    _lap = 0;
}

void ScrollingLabel::Update() {
    // An empty text has a lap of 0 seconds; this test keeps it from being divided by.
    const bool runs = _secondsPerLap > 0 && _label->Width() > ContentRect().Size().X;
    _echo->SetActive(runs);
    _lap = runs ? std::fmod(_lap + UnscaledDeltaTime() / _secondsPerLap, 1.0f) : 0;
    // A full lap moves the track by one label and one gap, which puts the echo where the label
    // began, so the wrap to 0 does not show.
    _track->SetOffset({-_lap * (_label->Width() + _track->Gap().X), 0});
}

} // namespace brackwold
