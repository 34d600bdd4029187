/*
 * Keeps the two optional nodes in step with the slider's value, once on waking and again on each
 * value set, before the base class handles the change.
 */
#include "game/ui/controls/reactive_slider.h"

#include "game/ui/controls/click_sound.h"

namespace brackwold {

void ReactiveSlider::OnPointerUp(const PointerEvent&) {
    PlayClickSound(*this, _soundOnClick);
}

void ReactiveSlider::Awake() {
    Slider::Awake();
    AdjustState();
}

void ReactiveSlider::OnValueSet(bool changed) {
    AdjustState();
    Slider::OnValueSet(changed);
}

void ReactiveSlider::AdjustState() {
    if (_on)
        _on->SetActive(Value() > 0);
    if (_off)
        _off->SetActive(Value() <= 0);
}

} // namespace brackwold
