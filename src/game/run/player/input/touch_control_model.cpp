/*
 * Recomputes the steering each tick; the stored centre alone decides whether the pointer or the
 * keys are read, so keys do nothing during a drag.
 */
#include "game/run/player/input/touch_control_model.h"

#include "engine/input/input.h"

namespace brackwold {

void TouchControlModel::StartDrag() {
    // A repeated start keeps the first centre.
    if (!IsDragging())
        _controlCenter.Set(_input.PointerPosition());
}

void TouchControlModel::Tick() {
    if (!IsDragging()) {
        _info.Set(ReadKeys());
        return;
    }
    _inputPosition.Set(_input.PointerPosition());
    _info.Set(TouchControlInfo::FromOffset(_inputPosition.Value() - *_controlCenter.Value()));
}

TouchControlInfo TouchControlModel::ReadKeys() const {
    const int right = _input.IsHeld(Key::Right);
    const int left = _input.IsHeld(Key::Left);
    const int up = _input.IsHeld(Key::Up);
    const int down = _input.IsHeld(Key::Down);
    // Opposite keys cancel everything: left, right and up together give no steering, not up.
    if ((left && right) || (up && down))
        return {};
    return TouchControlInfo::FromAxes(right - left, up - down);
}

} // namespace brackwold
