#pragma once

#include "base/tasks/task.h"
#include "engine/scene/component.h"
#include "engine/scene/i_view_pool.h"

namespace brackwold {

class PlayerEnvironmentEffectView;

/// The blast of an enemy that blows itself up, drawn for a radius of 1. It hurts for one physics step.
class EnemySelfDestructExplosionView final : public Component {
public:
    COMPONENT(EnemySelfDestructExplosionView, _blast, _duration);

    /// Returns to the pool by itself.
    Task<> Play(IViewPool<EnemySelfDestructExplosionView>* pool, float damage, float radius);

private:
    PlayerEnvironmentEffectView* _blast = nullptr;
    float _duration = 1;
};

} // namespace brackwold
