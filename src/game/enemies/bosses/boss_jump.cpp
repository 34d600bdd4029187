/*
 * Runs a boss's leap as two separate coroutines. The wind-up draws the landing mark from the boss
 * towards the hero, and the flight then fixes the landing spot and carries the boss there. Each
 * takes its own copy of the BossJump, but the boss, hero, warning and settings that it points to
 * must outlive the step.
 */
#include "game/enemies/bosses/boss_jump.h"

#include "base/frame/frame_loop.h"
#include "base/tasks/waits.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/enemies/attacks/enemy_attack_config.h"
#include "game/enemies/attacks/jump_attack_warning_view.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/views/enemy_view.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

namespace {

// Yields at least one frame, and more while the boss is immobilized. The loops add only the delta
// of the frame they resume in, so the time spent held up does not count.
Task<> NextFreeFrame(const EnemyView* boss) {
    do
        co_await NextFrame();
    while (boss->Model().IsImmobilized());
}

} // namespace

Task<> WindUpJump(BossJump jump) {
    EnemyView& boss = *jump.Boss;
    const Vec2 start = boss.Rigidbody().Position();
    boss.SetWarningCircleVisible(true);
    for (float elapsed = 0; elapsed < jump.Settings->PrepTime; elapsed += FrameLoop::Current().DeltaTime()) {
        const float share = elapsed / jump.Settings->PrepTime;
        boss.SetDirection(jump.Hero->Position() - start);
        boss.PivotTransform().SetLocalScale(jump.Settings->ChargeCurve.Evaluate(share));
        jump.Warning->SetPosition(Lerp(start, jump.Hero->Position(), share));
        jump.Warning->SetRotation(boss.Direction().Angle());
        jump.Warning->SetLocalScale(share);
        co_await NextFreeFrame(&boss);
    }
    boss.SetWarningCircleVisible(false);
}

Task<> FlyJump(BossJump jump, bool canBeHeldUp) {
    EnemyView& boss = *jump.Boss;
    const EnemyJumpAttackSettings& settings = *jump.Settings;
    const Vec2 takeOff = boss.Rigidbody().Position();
    const Vec2 landing = jump.Hero->Position();
    jump.Warning->SetPosition(landing);
    jump.Warning->SetLocalScale(1);
    boss.MainCollider().SetEnabled(false);

    for (float elapsed = 0; elapsed < settings.JumpTime; elapsed += FrameLoop::Current().DeltaTime()) {
        // Runs down from 1, so both curves are read from their end to their start: 0.5 s into a 2
        // s jump this is 0.75, and the warning shows 0.25.
        const float left = 1 - elapsed / settings.JumpTime;
        const float height = Clamp01(settings.JumpScaleCurve.Evaluate(left));
        boss.PivotTransform().SetLocalScale(Lerp(1.0f, settings.JumpMaxScale, height));
        boss.Rigidbody().MovePosition(Lerp(landing, takeOff, Clamp01(settings.MoveCurve.Evaluate(left))));
        jump.Warning->SetProgress(1 - left);
        co_await (canBeHeldUp ? NextFreeFrame(&boss) : NextFrame());
    }
    // The loop has no pass at exactly the full time, so the landing pose is set here.
    boss.Rigidbody().MovePosition(landing);
    boss.PivotTransform().SetLocalScale(1);
    boss.MainCollider().SetEnabled(true);
}

} // namespace brackwold
