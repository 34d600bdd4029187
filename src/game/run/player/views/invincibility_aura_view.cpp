/*
 * Shows the bubble while the hero's damage collider is off, and blinks it as a warning.
 */
#include "game/run/player/views/invincibility_aura_view.h"

#include "base/tasks/waits.h"
#include "engine/render/drawable.h"

namespace brackwold {

namespace {

constexpr float FXStepDuration = 0.2f;

} // namespace

void InvincibilityAuraView::SetState(bool isActive) {
    _damageColliderView->SetActive(!isActive);
    _invincibleFx->SetActive(isActive);
}

void InvincibilityAuraView::SetWarningMode(bool isActive) {
    // Blink has no end of its own, so it is stopped here. It may stop while the bubble is hidden,
    // hence the alpha of 1 that follows.
    StopTasks();
    _invincibleFx->SetAlpha(1);
    if (isActive)
        Blink().Forget();
}

Task<> InvincibilityAuraView::Blink() {
    for (bool isShown = false;; isShown = !isShown) {
        _invincibleFx->SetAlpha(isShown ? 1 : 0);
        co_await AwaitSeconds(FXStepDuration);
    }
}

} // namespace brackwold
