/*
 * Chooses between attacking and following the player, and turns the companion towards its target.
 * An attack starts only when the companion is ready and its trigger senses a living enemy;
 * otherwise it keeps following.
 */
#include "game/run/player/companions/ranged_companion_presenter.h"

#include "base/frame/frame_loop.h"
#include "base/tasks/waits.h"
#include "game/enemies/views/enemy_view.h"
#include "game/powerups/views/enemy_trigger_view.h"
#include "game/run/player/companions/hero_companion_view.h"

namespace brackwold {

namespace {

constexpr float RoamRadius = 5;

} // namespace

RangedCompanionPresenter::RangedCompanionPresenter(const ICompanionModel& model, const CompanionData& data,
                                                   SfxClipType spawnSound)
    : CompanionPresenter(model, data, spawnSound, RoamRadius) {}

void RangedCompanionPresenter::Act() {
    if (IsAttackReady() && View().TriggerView().FirstAlive())
        SwitchState(CompanionState::Attack);
    else
        FollowPlayer();
}

Task<> RangedCompanionPresenter::FaceStrongestEnemy(float seconds) {
    View().Idle();
    const EnemyView* target = View().TriggerView().Strongest();
    if (!target)
        co_return;
    Node& pivot = View().PivotTransform();
    const float angle = (target->Position() - pivot.Position()).Angle() + 90;
    const CancellationToken token = WhileOut();
    for (float left = seconds; left > 0; left -= FrameLoop::Current().DeltaTime()) {
        // The share of the remaining gap grows as time runs out: with 0.3 seconds, the first step
        // already covers 0.7 of it.
        pivot.SetRotation(LerpAngle(pivot.Rotation(), angle, 1 - left));
        co_await NextFrame(token);
    }
    // The factor in the loop stays below 1, so the exact angle is set here.
    pivot.SetRotation(angle);
}

} // namespace brackwold
