#pragma once

#include "engine/physics/contact_listeners.h"
#include "engine/scene/component.h"

namespace brackwold {

class EnemyView;

/// The range within which damage is thrown back.
class ReflectDamageView final : public Component, public ITriggerListener {
public:
    /// Hits every enemy in range.
    void ReflectDamage(float damage);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnDisable() override { _enemyViews.clear(); }

    std::vector<Handle<EnemyView>> _enemyViews;

    COMPONENT(ReflectDamageView);
};

} // namespace brackwold
