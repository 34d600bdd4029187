/*
 * Shows and hides the mounted boss's warnings, and drives the sword's hit areas. AimAt lights the
 * lane, WarnOfSwing puts the swing's mark in its place, and Sheathe clears both along with the hit
 * areas. The target of the last AimAt is kept, and the two queries report it while their own mark
 * is active.
 */
#include "game/enemies/bosses/charge_swing/enemy_boss_charge_swing_attack_view.h"

#include "base/tasks/waits.h"
#include "engine/animation/rig.h"
#include "engine/render/plain_shapes.h"
#include "game/enemies/views/enemy_animation.h"
#include "game/run/modifiers/player_environment_effect_view.h"

namespace brackwold {

void EnemyBossChargeSwingAttackView::Loop(std::string_view clip) {
    Animation().GetRig().Play(clip, true);
}

void EnemyBossChargeSwingAttackView::AimAt(Vec2 target) {
    SetDirection(target - Position());
    _chargeTarget = target;
    // A target 6 units away gives the scale (1, 6), which stretches the lane to the target and
    // leaves its width alone.
    _chargeLane->SetLocalScale(Vec2{1, Distance(Position(), target)});
    _chargeLane->SetActive(true);
}

void EnemyBossChargeSwingAttackView::WarnOfSwing() {
    _chargeLane->SetActive(false);
    _swingWarning->SetActive(true);
}

void EnemyBossChargeSwingAttackView::Sheathe() {
    _chargeLane->SetActive(false);
    _swingWarning->SetActive(false);
    for (PlayerEnvironmentEffectView* area : SwordColliders)
        area->SetActive(false);
}

std::optional<EnemyAimLineView::Lane> EnemyBossChargeSwingAttackView::WarnedLane() const {
    const auto* lane = _chargeLane->GetInChildren<RoundedBox>();
    if (!_chargeLane->IsActive() || !lane)
        return std::nullopt;
    return EnemyAimLineView::Lane{.Start = Position(), .Tip = _chargeTarget, .Width = lane->Size().X};
}

std::optional<std::pair<Vec2, float>> EnemyBossChargeSwingAttackView::WarnedGround() const {
    const auto* reach = _swingWarning->Get<Disc>();
    if (!_swingWarning->IsActive() || !reach)
        return std::nullopt;
    return std::pair{_chargeTarget, reach->Radius()};
}

Task<> EnemyBossChargeSwingAttackView::Swing(float seconds, std::vector<float> shares, float damage) {
    const TrackEntryPtr swing = Animation().GetRig().Play(Animations::SwordSwoosh, false);
    // A 1.2 s clip swung in 0.6 s plays at speed 2. It ends together with the hit areas if their
    // shares add up to 1.
    swing->Speed = swing->Length() / seconds;
    for (std::size_t index = 0; index < SwordColliders.size(); ++index) {
        PlayerEnvironmentEffectView& area = *SwordColliders[index];
        area.SetDamage(damage);
        area.SetActive(true);
        // Over 2 s, shares of 0.25 and 0.75 keep their areas active for 0.5 s and 1.5 s.
        co_await AwaitSeconds(seconds * shares.at(index));
        area.SetActive(false);
    }
    Sheathe();
}

// This is a plain function, not a coroutine, so the clean-up is done at the call itself, before
// the base's death task is made.
Task<> EnemyBossChargeSwingAttackView::Die() {
    Sheathe();
    SetStunned(false);
    SetEnraged(false);
    Animation().GetRig().Play(Animations::Idle, true);
    return EnemyView::Die();
}

} // namespace brackwold
