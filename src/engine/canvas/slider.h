#pragma once

#include "base/reactive/subject.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/canvas/progress_bar.h"

namespace brackwold {

/// A bar that the player sets, from left to right. Its node named "handle", if it has one, rides on the value.
class Slider : public ProgressBar, public IPointerHandler, public IDragHandler {
public:
    /// Every change, whether by the player or by SetValue.
    Observable<float> OnValueChanged() const { return _valueChanged; }
    void SetValueWithoutNotify(float value);

    void OnPointerDown(const PointerEvent& pointer) override { Follow(pointer); }
    void OnDrag(const PointerEvent& pointer) override { Follow(pointer); }
    bool AcceptsDrag(Vec2) const override { return IsInteractableInHierarchy(); }

protected:
    void Awake() override;
    void OnValueSet(bool changed) override;

private:
    void Follow(const PointerEvent& pointer);

    IfPresent<Node> _handle;
    bool _isQuiet = false;
    Subject<float> _valueChanged;

    COMPONENT(Slider, _handle);
};

extern template const ComponentType& ComponentTypeOf<Slider>();

} // namespace brackwold
