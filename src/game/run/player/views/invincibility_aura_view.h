#pragma once

#include "base/tasks/task.h"
#include "engine/scene/component.h"

namespace brackwold {

class Drawable;

/// The bubble round an invincible hero. It protects by switching the hero's damage collider off.
class InvincibilityAuraView final : public Component {
public:
    void SetState(bool isActive);
    /// Blinks, to say that the bubble is about to end.
    void SetWarningMode(bool isActive);

private:
    Task<> Blink();

    Drawable* _invincibleFx = nullptr;
    Node* _damageColliderView = nullptr;

    COMPONENT(InvincibilityAuraView, _invincibleFx, _damageColliderView);
};

} // namespace brackwold
