#pragma once

#include "base/math/vec2.h"
#include "base/tasks/task.h"
#include "engine/scene/component.h"
#include "engine/scene/i_view_pool.h"
#include "game/enemies/enemy_attack_type.h"

#include <functional>
#include <optional>
#include <utility>

namespace brackwold {

class ParticleEmitter;
class PlayerEnvironmentEffectView;

/// One shape of a slam, drawn for a reach of 1 and pointing right.
class JumpAttackShapeView final : public Component {
public:
    Node* Fill = nullptr;
    PlayerEnvironmentEffectView* Blast = nullptr;
    ParticleEmitter* Particles = nullptr;

    COMPONENT(JumpAttackShapeView, Fill, Blast, Particles);
};

/// The ground on which a leaping enemy will land: first a warning, then for a moment a hazard. The view's own scale
/// is free for growing it in.
class JumpAttackWarningView final : public Component {
public:
    COMPONENT(JumpAttackWarningView, _scaleRoot, _circular, _cross, _cone);

    /// Shows a harmless, empty shape. The damage is a share of the hero's full health, and the reach is in units.
    /// Throws for a type that is no jump.
    void Setup(EnemyAttackType type, float damage, float reach);
    /// Fills the shape from its middle; at 1 the blow is due.
    void SetProgress(float share);
    /// Hurts while it shrinks away, or until the attacker is gone, and then returns to the pool by itself.
    Task<> Slam(IViewPool<JumpAttackWarningView>* pool, float seconds, std::function<bool()> isAttackerGone = {});
    /// From the warning to the slam's end: the landing, and the radius of a circle about it that holds the shape.
    std::optional<std::pair<Vec2, float>> WarnedGround() const;

private:
    void OnDisable() override { StopTasks(); }
    JumpAttackShapeView* ShapeOf(EnemyAttackType type) const;

    Node* _scaleRoot = nullptr;
    JumpAttackShapeView* _circular = nullptr;
    JumpAttackShapeView* _cross = nullptr;
    JumpAttackShapeView* _cone = nullptr;
    JumpAttackShapeView* _shape = nullptr;
};

} // namespace brackwold
