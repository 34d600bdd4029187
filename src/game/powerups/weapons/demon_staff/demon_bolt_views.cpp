/*
 * Steers the staff's bolts and settles what the hits of three kinds of bolt do beyond themselves.
 * A staff bolt homes in on one target and, once that is lost, drifts sideways until it flies
 * straight. Its hits and those of the imp can spread from a cursed enemy to others near the bolt,
 * found by a shared circle query, while the portal's bolt can add a curse to its own hit.
 */
#include "game/powerups/weapons/demon_staff/demon_bolt_views.h"

#include "engine/physics/physics_world.h"
#include "engine/render/motion_trail.h"
#include "game/enemies/enemy_hit_dto.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/views/damageable_view.h"
#include "game/enemies/views/enemy_view.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/powerups/weapons/demon_staff/demon_staff_settings.h"
#include "game/run/player/views/enemy_contacts.h"

namespace brackwold {

namespace {

/// Is added to the shot's radius to give a staff bolt's scale.
constexpr float ExtraSize = 0.3f;
// A share of the shot's radius alone, without the extra size.
constexpr float TrailWidth = 0.6f;
/// Below this a bolt flies straight.
constexpr float LeastSideSpeed = 0.1f;

} // namespace

// The circle lies round the bolt, not round the enemy it struck, and that enemy can be in the list
// as well.
std::vector<EnemyView*> DemonBoltView::EnemiesWithin(float radius) const {
    std::vector<EnemyView*> enemies;
    for (Collider* collider : _physics.OverlapCircle(Position(), radius, LayerMask{LayerHash::EnemyDamageable})) {
        const DamageableView* damageable = HitAnDamageable(*collider);
        if (damageable && damageable->GetEnemyView())
            enemies.push_back(damageable->GetEnemyView());
    }
    return enemies;
}

void DemonStaffProjectileView::Activate(Vec2 heading, float sideSpeed, EnemyView* target) {
    _heading = heading;
    _sideSpeed = sideSpeed;
    _target = target;
    // A view can come back as another enemy. The id of its activation tells the two apart, so the
    // bolt does not chase a newcomer.
    _targetLife = target ? target->Model().ActivationId() : 0;
    // A bolt can be used again, so the pull towards the target must start from zero.
    _targetingDirectionBias = 0;
    SetLocalScale(_dto.Radius + ExtraSize);
    _trail->SetWidth(_dto.Radius * TrailWidth);
    SetMovementSpeed(heading * _dto.Speed);
}

void DemonStaffProjectileView::FixedUpdate() {
    Steer();
    DemonBoltView::FixedUpdate();
}

void DemonStaffProjectileView::Steer() {
    if (IsLivingEnemy(_target) && _target->Model().ActivationId() == _targetLife) {
        // The bias is the share of the remaining angle turned in each step. At a speed of 0.5 it
        // reaches 1 after two seconds; at a bias of 0.25, a target 40 degrees off turns the bolt
        // by 10.
        _targetingDirectionBias =
            Clamp01(_targetingDirectionBias + DeltaTime() * _settings.TargetingDirBiasInterpSpeed);
        _heading = _heading.Rotated(SignedAngle(_heading, _target->Position() - Position()) * _targetingDirectionBias);
        SetMovementSpeed(_heading * _dto.Speed);
        return;
    }
    // Once lost, a target is not sought again. The side speed was not damped during the chase, so
    // the drift begins at full strength.
    _target = nullptr;
    const float side = std::abs(_sideSpeed) > LeastSideSpeed ? _sideSpeed : 0;
    // Normalizing keeps the speed constant, so the side speed only bends the course: a value of 1
    // points it 45 degrees off the heading.
    SetMovementSpeed((_heading + _heading.Perpendicular() * side).Normalized() * _dto.Speed);
    // The clamp stops a long step from pushing the side speed past zero to the other side.
    _sideSpeed -= _sideSpeed * Clamp01(_settings.SideSpeedDampening * DeltaTime());
}

void DemonStaffProjectileView::OnEnemyHit(EnemyView& enemy, Collider& /*collider*/) {
    // A bolt that pierces would otherwise circle inside its target.
    if (&enemy == _target.Get())
        _target = nullptr;
    if (!enemy.Model().IsCursed() || !_statModifierPool.HasUniqueEffect(UniqueEffectType::WarlockDemonicCurse))
        return;
    enemy.AnimateCurseEffect();
    // The strength of the latest curse sets the share: a multiplier of 0.5 turns a bolt of 20 into
    // 10 for the others.
    const float multiplier = enemy.Model().GetEffect(StatusEffectType::Curse).LastEffect.Multiplier;
    const EnemyHitDto spread{.Source = DamageSourceType::CurseSpread,
                             .WeaponId = _dto.WeaponId,
                             .Damage = _dto.ProjectileDamage * multiplier};
    for (EnemyView* neighbour : EnemiesWithin(_settings.DemonicCurseRadius))
        neighbour->ApplyDamage(spread);
}

void DemonStaffPortalProjectileView::OnEnemyHit(EnemyView& enemy, Collider& /*collider*/) {
    // The curse has to be added before the damage is applied, because the hit carries it along.
    if (_statModifierPool.HasUniqueEffect(UniqueEffectType::WarlockDemonStaffBeastlyCurse))
        _dto.StatusEffects.Add(ForShotDuration(_settings.BeastlyCurseEffect, _dto.Duration));
    enemy.ApplyDamage(_dto);
}

void WarlockImpCompanionProjectileView::OnEnemyHit(EnemyView& enemy, Collider& /*collider*/) {
    // An enemy that is already dead spreads nothing, even if it was cursed.
    if (enemy.Model().IsDead() || !enemy.Model().IsCursed() ||
        !_statModifierPool.UnlockedCoreSkillValue(UniqueEffectType::WarlockEntrappingHex))
        return;
    // The bolt's own radius widens the reach: 2 and 0.5 make 2.5. The struck enemy is left out,
    // and the others take the full hit.
    for (EnemyView* neighbour : EnemiesWithin(_settings.EntrappingCurseRadius + _dto.Radius)) {
        if (neighbour != &enemy)
            neighbour->ApplyDamage(_dto);
    }
}

} // namespace brackwold
