#pragma once

#include "base/tasks/task.h"
#include "engine/scene/component.h"

namespace brackwold {

class IRandom;
class SpriteRenderer;

/// What an enemy leaves on the ground. Its template says what that does to the hero.
class OnDeathEnemyEffectView final : public Component {
public:
    COMPONENT(OnDeathEnemyEffectView, _ground);

    /// Completes when it has lain for so long and then shrunk away.
    Task<> Show(float seconds);

private:
    IRandom& _random = Inject();
    SpriteRenderer* _ground = nullptr;

    void OnDisable() override { StopTasks(); }
};

} // namespace brackwold
