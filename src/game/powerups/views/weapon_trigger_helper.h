#pragma once

#include "base/reactive/subject.h"
#include "engine/physics/contact_listeners.h"
#include "engine/scene/component.h"

namespace brackwold {

/// Publishes the contacts of the triggers at and below its node, which then no longer reach the view above it.
class WeaponTriggerHelper final : public Component, public ITriggerListener {
public:
    COMPONENT(WeaponTriggerHelper);

    Observable<Collider*> ColliderEnteredObservable() const { return _entered; }
    Observable<Collider*> ColliderExitedObservable() const { return _exited; }

private:
    void OnTriggerEnter(Collider& other) override { _entered.OnNext(&other); }
    void OnTriggerExit(Collider& other) override { _exited.OnNext(&other); }

    Subject<Collider*> _entered;
    Subject<Collider*> _exited;
};

} // namespace brackwold
