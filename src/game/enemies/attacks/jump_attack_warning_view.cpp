/*
 * Shows where a leap will land and then becomes the blow itself. Setup picks one of three shapes
 * and must come first, since progress and slam work on the chosen shape. The reach lies on an
 * inner node and the growth on the view's own scale, so that callers can animate the one without
 * disturbing the other.
 */
#include "game/enemies/attacks/jump_attack_warning_view.h"

#include "base/tasks/waits.h"
#include "base/tween/ease.h"
#include "engine/particles/particle_emitter.h"
#include "game/run/modifiers/player_environment_effect_view.h"

namespace brackwold {

JumpAttackShapeView* JumpAttackWarningView::ShapeOf(EnemyAttackType type) const {
    switch (type) {
    case EnemyAttackType::JumpCircular: return _circular;
    case EnemyAttackType::JumpCross: return _cross;
    case EnemyAttackType::JumpCone: return _cone;
    default: throw std::out_of_range("attackType");
    }
}

void JumpAttackWarningView::Setup(EnemyAttackType type, float damage, float reach) {
    _shape = ShapeOf(type);
    for (JumpAttackShapeView* shape : {_circular, _cross, _cone})
        shape->SetActive(shape == _shape);
    _shape->Blast->SetDamage(damage);
    // A pooled view comes back from its last slam with the blast still on and its own scale
    // shrunk, so both are reset here.
    _shape->Blast->SetActive(false);
    _scaleRoot->SetLocalScale(reach);
    SetLocalScale(1);
    SetProgress(0);
}

void JumpAttackWarningView::SetProgress(float share) {
    _shape->Fill->SetLocalScale(share);
}

std::optional<std::pair<Vec2, float>> JumpAttackWarningView::WarnedGround() const {
    // Each shape stays within its reach of the landing.
    if (!IsActive() || !_shape)
        return std::nullopt;
    // The two scales multiply: a reach of 3 on a view grown to 0.5 gives a radius of 1.5.
    return std::pair{Position(), _scaleRoot->LocalScale().X * GetNode().LocalScale().X};
}

Task<> JumpAttackWarningView::Slam(IViewPool<JumpAttackWarningView>* pool, float seconds,
                                   std::function<bool()> isAttackerGone) {
    SetProgress(1);
    _shape->Blast->SetActive(true);
    _shape->Particles->Play();
    // The check for the attacker is optional, and an empty function means the slam runs its full
    // time. With 0 seconds the loop is skipped and the view goes straight back to the pool.
    for (float elapsed = 0; elapsed < seconds && !(isAttackerGone && isAttackerGone()); elapsed += DeltaTime()) {
        // InQuint holds the size for long and then drops it: halfway through the scale is still
        // about 0.97, at nine tenths about 0.41.
        SetLocalScale(1 - Eased(Ease::InQuint, elapsed / seconds));
        co_await NextFrame();
    }
    pool->Despawn(*this);
}

} // namespace brackwold
