/*
 * Adds a meteor's damage and aftermath to the shared strike.
 */
#include "game/run/hazards/meteor_view.h"

#include "base/tasks/waits.h"
#include "game/run/hud/camera/i_gameplay_camera_presenter.h"
#include "game/run/modifiers/player_environment_effect_view.h"

namespace brackwold {

namespace {

constexpr float ShakeSeconds = 0.3f;
constexpr float ShakeStrength = 0.1f;
constexpr float HarmfulSeconds = 0.2f;
constexpr float SettleSeconds = 1;

} // namespace

Task<> MeteorView::Shoot(float damage, float radius, float warningSeconds) {
    _effect->SetDamage(damage);
    co_await Strike(radius, warningSeconds);
    _camera->Shake(ShakeSeconds, ShakeStrength);
    // Strike has just switched the effect on, so it can hurt for 0.2 seconds. The further second
    // keeps the view out of its pool, 1.2 seconds after impact in all.
    co_await AwaitSeconds(HarmfulSeconds);
    _effect->SetActive(false);
    co_await AwaitSeconds(SettleSeconds);
}

} // namespace brackwold
