/*
 * Turns pointer events into clicks, long presses and a press animation. A pointer change stores
 * the depth reached and the time, and drawing works out the current depth from those two.
 */
#include "engine/canvas/button.h"

#include "base/frame/frame_loop.h"

#include <bit>

namespace brackwold {

namespace {

constexpr float PressSeconds = 0.05f;
constexpr float ReleaseSeconds = 0.12f;

double Now() {
    return FrameLoop::Current().Time(TimeType::Unscaled);
}

} // namespace

void Button::OnPointerDown(const PointerEvent& pointer) {
    SetPointerOn(pointer, true);
}

void Button::OnPointerUp(const PointerEvent& pointer) {
    SetPointerOn(pointer, false);
}

void Button::OnPointerExit(const PointerEvent& pointer) {
    SetPointerOn(pointer, false);
}

void Button::OnPointerEnter(const PointerEvent& pointer) {
    SetPointerOn(pointer, true);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!IsInteractableInHierarchy()) {
        _clickedWhileDisabled.OnNext();
        return;
    }
    // Even a tap that is over within a frame is seen to spring back.
    _depressionAtChange = 1;
    _clicked.OnNext();
}

bool Button::OnLongPress(const PointerEvent&) {
    // Returning false without a listener leaves the press free to end as an ordinary click.
    if (!_longPressed.HasObservers() || !IsInteractableInHierarchy())
        return false;
    _longPressed.OnNext();
    return true;
}

Paint Button::CurrentPaint() const {
    Paint paint = Image::CurrentPaint();
    if (_greyWhenDisabled && !Interactable())
        paint.Grey = 1;
    return paint;
}

float Button::PictureScale() const {
    // Half pressed, with a press scale of 0.94, the picture is drawn at 0.97.
    return Lerp(1.0f, _pressScale, Depression());
}

void Button::SetPointerOn(const PointerEvent& pointer, bool isOn) {
    // The depth must be read first, because it depends on both the time and the pointer bits that
    // change below.
    _depressionAtChange = Depression();
    _changeTime = Now();
    // Rotating, unlike shifting, is defined for any id: -1 gives bit 31, and 32 comes round to bit
    // 0.
    const std::uint32_t bit = std::rotl(1u, pointer.PointerId);
    _pointersOn = isOn ? _pointersOn | bit : _pointersOn & ~bit;
}

float Button::Depression() const {
    const auto elapsed = static_cast<float>(Now() - _changeTime);
    // Released at full depth, the button is at 1 - 0.06 / 0.12 = 0.5 after 0.06 seconds.
    return Clamp01(_depressionAtChange + (IsPressed() ? elapsed / PressSeconds : -elapsed / ReleaseSeconds));
}

template const ComponentType& ComponentTypeOf<Button>();

} // namespace brackwold
