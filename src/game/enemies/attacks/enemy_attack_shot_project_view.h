#pragma once

#include "base/tasks/task.h"
#include "engine/render/sprite_ref.h"
#include "engine/scene/component.h"
#include "engine/scene/i_view_pool.h"

#include <optional>

namespace brackwold {

class ILevelModel;
class PlayerEnvironmentEffectView;
class SpriteRenderer;

/// Says all about a shot, so that a pooled view keeps nothing from its last.
struct EnemyShot {
    SpriteRef Sprite;
    /// Of length 1.
    Vec2 Direction;
    float Speed = 0;
    /// Degrees a second.
    float Spin = 0;
    /// A share of the hero's full health. Without it the template's holds.
    std::optional<float> Damage;
};

/// An enemy's projectile. It flies straight until it hits the hero, leaves the screen or the wave ends.
class EnemyAttackShotProjectView final : public Component {
public:
    COMPONENT(EnemyAttackShotProjectView, _projectile, _effect, _damage);

    /// Shows the template's damage on the trigger until a shot says otherwise.
    void Awake() override;
    /// Returns to the pool by itself.
    Task<> MoveTowards(EnemyShot shot, IViewPool<EnemyAttackShotProjectView>* pool);

private:
    ILevelModel& _level = Inject();
    SpriteRenderer* _projectile = nullptr;
    PlayerEnvironmentEffectView* _effect = nullptr;
    float _damage = 0;
};

} // namespace brackwold
