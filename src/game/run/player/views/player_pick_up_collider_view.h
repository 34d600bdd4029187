#pragma once

#include "base/reactive/subject.h"
#include "engine/physics/contact_listeners.h"
#include "engine/scene/component.h"

namespace brackwold {

class CircleCollider;
class IPickUpItemView;

/// Reports the items that come within reach of whoever carries it.
class PlayerPickUpColliderView final : public Component, public ITriggerListener {
public:
    Observable<IPickUpItemView*> OnItemTouched() const { return _onItemTouched; }
    void SetPickUpRadius(float radius);

    void OnTriggerEnter(Collider& other) override;

private:
    CircleCollider* _pickUpCollider = nullptr;
    Subject<IPickUpItemView*> _onItemTouched;

    COMPONENT(PlayerPickUpColliderView, _pickUpCollider);
};

} // namespace brackwold
