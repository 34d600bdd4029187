#pragma once

#include "base/reactive/subject.h"
#include "engine/physics/contact_listeners.h"
#include "engine/scene/component.h"

namespace brackwold {

class EnemyView;

/// Senses the enemies inside the trigger on its own node, which needs the layer `PlayerWeapon`.
class EnemyTriggerView final : public Component, public ITriggerListener {
public:
    COMPONENT(EnemyTriggerView);

    Observable<EnemyView*> EnemyEnteredObservable() const { return _enemyEntered; }
    Observable<EnemyView*> EnemyExitedObservable() const { return _enemyExited; }
    /// For a round trigger.
    void SetRadius(float radius);

    /// In the order of their arrival, the dying among them. It is empty while the sensor is hidden.
    const std::vector<Handle<EnemyView>>& Enemies() const { return _enemies; }
    bool Contains(const EnemyView& enemy) const;
    /// These two look at the living only, and give null when there is none.
    EnemyView* FirstAlive() const;
    EnemyView* Strongest() const;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override { _enemies.clear(); }

    std::vector<Handle<EnemyView>> _enemies;
    Subject<EnemyView*> _enemyEntered;
    Subject<EnemyView*> _enemyExited;
};

} // namespace brackwold
