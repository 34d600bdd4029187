/*
 * Turns presses and drags into a value through SetFraction, and answers OnValueSet by moving the
 * handle and announcing changes.
 */
#include "engine/canvas/slider.h"

namespace brackwold {

void Slider::SetValueWithoutNotify(float value) {
    _isQuiet = true;
    SetValue(value);
    _isQuiet = false;
}

void Slider::Awake() {
    ProgressBar::Awake();
    // Places the handle for the value it starts with, announcing nothing.
    OnValueSet(false);
}

void Slider::OnValueSet(bool changed) {
    // The handle follows quiet changes too; only the announcement is held back.
    if (_handle)
        Widget::Of(*_handle).SetAt(Vec2{Fraction(), 0.5f});
    if (changed && !_isQuiet)
        _valueChanged.OnNext(Value());
}

void Slider::Follow(const PointerEvent& pointer) {
    if (!IsInteractableInHierarchy())
        return;
    const Rect track = ContentRect();
    // On a track from 8 to 208, a pointer at 58 sets a quarter.
    SetFraction(InverseLerp(track.Min.X, track.Max.X, GetNode().ToLocal(pointer.Position).X));
}

template const ComponentType& ComponentTypeOf<Slider>();

} // namespace brackwold
