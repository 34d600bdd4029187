#pragma once

#include "base/reactive/subject.h"
#include "engine/canvas/image.h"
#include "engine/canvas/pointer_handlers.h"

namespace brackwold {

/// An image that can be clicked; with no sprite, a bare area. It gives way while pressed, and is grey while it is not
/// interactable. A subclass that overrides a pointer hook calls the one here first.
class Button : public Image, public IPointerHandler {
public:
    Observable<Unit> OnClicked() const { return _clicked; }
    /// A click that was refused because the button is not interactable, so that the game can say why.
    Observable<Unit> OnClickedWhileDisabled() const { return _clickedWhileDisabled; }
    /// Whether somebody listens for a refused click: then a tap on the button does something even while it is not
    /// interactable.
    bool AnswersRefusedClicks() const { return _clickedWhileDisabled.HasObservers(); }
    /// While somebody listens to this, a long press makes no click.
    Observable<Unit> OnLongPressed() const { return _longPressed; }

    /// True while a pointer holds it down and has not slid off it.
    bool IsPressed() const { return _pointersOn > 0 && IsInteractableInHierarchy(); }

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnPointerClick(const PointerEvent& pointer) override;
    void OnPointerExit(const PointerEvent& pointer) override;
    void OnPointerEnter(const PointerEvent& pointer) override;
    bool OnLongPress(const PointerEvent& pointer) override;

protected:
    Paint CurrentPaint() const override;
    float PictureScale() const override;

private:
    void SetPointerOn(const PointerEvent& pointer, bool isOn);
    /// From 0 at rest to 1 fully pressed.
    float Depression() const;

    /// A sheet behind a panel, or a card that should hold still, sets this to 1.
    float _pressScale = 0.94f;
    bool _greyWhenDisabled = true;

    /// One bit for each pointer.
    std::uint32_t _pointersOn = 0;
    /// The animation is worked out from these as it is drawn, so that a button costs nothing a frame.
    double _changeTime = 0;
    float _depressionAtChange = 0;
    Subject<Unit> _clicked;
    Subject<Unit> _clickedWhileDisabled;
    Subject<Unit> _longPressed;

    COMPONENT(Button, _pressScale, _greyWhenDisabled);
};

extern template const ComponentType& ComponentTypeOf<Button>();

} // namespace brackwold
