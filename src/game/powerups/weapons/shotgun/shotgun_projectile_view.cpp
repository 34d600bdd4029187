/*
 * Adjusts a pellet's damage, glow and ricochet as it flies. Shoot must follow Initialize, as it
 * copies the shot's data and clears the state of the pellet's last flight. Each step then measures
 * the distance to the hero before it settles the glow, and Strike uses what was last measured.
 */
#include "game/powerups/weapons/shotgun/shotgun_projectile_view.h"

#include "engine/physics/body.h"
#include "engine/render/motion_trail.h"
#include "engine/render/sprite_renderer.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/powerups/weapons/shotgun/shotgun_settings.h"
#include "game/run/hud/camera/i_game_camera.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

namespace {

constexpr float StartSize = 0.8f;

} // namespace

void ShotgunProjectileView::Shoot(Vec2 direction, float size) {
    _firedWith = _dto;
    _size = size;
    _power = 1;
    _hasDeadZone = _statModifierPool.HasUniqueEffect(UniqueEffectType::BigGameHunterDeadZone);
    _inDeadZone = _hasCooled = false;
    _ricochetSeconds = IsHunting() ? std::optional(0.0f) : std::nullopt;
    _hotGlow->SetAlpha(0);
    SetMovementSpeed(direction * _dto.Speed);
    MeasureRange();
    ShowRicochet(IsRicocheting());
    Grow();
}

void ShotgunProjectileView::FixedUpdate() {
    if (_ricochetSeconds)
        *_ricochetSeconds += DeltaTime();
    GlancingProjectileView::FixedUpdate();
    MeasureRange();
    ShowRicochet(IsRicocheting());
    Grow();
}

void ShotgunProjectileView::LateUpdate() {
    if (IsRicocheting())
        BounceWithin(_gameCameraView.Bounds());
}

void ShotgunProjectileView::Strike(DamageableView& damageable) {
    // Starting from the fired shot keeps bonuses and decay from piling up over several hits.
    _dto = _firedWith;
    if (_inDeadZone) {
        _dto.CriticalHitChance += _settings.DeadZoneExtraCriticalChance;
        if (_statModifierPool.HasUniqueEffect(UniqueEffectType::BigGameHunterShotgunBearTrap))
            _dto.StatusEffects.Add(_settings.BearTrapEffect.ToDto());
    } else if (!IsHunting()) {
        // At a power of 0.6, 50 damage becomes 30; at 0, with a minimum of 0.2, it is still 10.
        _dto.ProjectileDamage *= std::max(_settings.DecayMinPower, _power);
    }
    HitDamageable(damageable);
}

void ShotgunProjectileView::OnEnemyHit(EnemyView& enemy, Collider& /*collider*/) {
    // A pellet fired before the ultimate starts to ricochet at its first enemy hit during it. The
    // timer is not restarted, so each flight has at most one ricochet period.
    if (IsHunting() && !_ricochetSeconds)
        _ricochetSeconds = 0;
    if (IsRicocheting() && !IsAboutToGlance())
        GlanceOff(enemy);
}

void ShotgunProjectileView::OnMaxPenetrationReached() {
    if (!IsRicocheting())
        Despawn();
}

void ShotgunProjectileView::MeasureRange() {
    const float distance = Distance(Rigidbody().Position(), _playerHeroView->Position());
    if (_hasDeadZone && !_hasCooled)
        UpdateDeadZone(distance);
    // With a range of 10 and a dead zone of radius 2, a distance of 6 leaves 0.6. Short of 0, the
    // power can rise again as the hero comes closer.
    if (_power > 0)
        _power = 1 - Clamp01((_hasDeadZone ? distance - _dto.Radius : distance) / _settings.DecayMaxRange);
}

void ShotgunProjectileView::UpdateDeadZone(float distance) {
    // With a radius of 2 and a fade of 0.5, the glow is 1 up to a distance of 2, 0.5 at 2.5 and 0
    // from 3 on.
    const float glow = 1 - Clamp01((distance - _dto.Radius) / (_dto.Radius * _settings.DeadZoneRangeFadePercent));
    _inDeadZone = distance < _dto.Radius;
    _hasCooled = glow <= 0 && _settings.DeadZoneOnlyLeavingBarrel;
    _hotGlow->SetAlpha(glow);
}

void ShotgunProjectileView::ShowRicochet(bool isRicocheting) {
    // Runs after MeasureRange, so a ricochet's full glow overrides that of the dead zone.
    if (isRicocheting)
        _hotGlow->SetAlpha(1);
    else if (!_hasDeadZone || _hasCooled)
        _hotGlow->SetAlpha(0);
    _heatTrail->SetEmitting(isRicocheting);
}

void ShotgunProjectileView::Grow() {
    // At a speed of 4, the pellet is halfway from 0.8 to its own size after 0.125 seconds.
    _bullet->SetLocalScale(Lerp(StartSize, _size, _lifeTime * _settings.VisualProjectileScaleUpSpeed));
}

bool ShotgunProjectileView::IsHunting() const {
    const auto& effects = _statModifierPool.ToggleableUniqueEffects();
    return effects.GetValue(UniqueEffectType::BigGameHunterThrillOfTheHunt)->Enabled().Value();
}

bool ShotgunProjectileView::IsRicocheting() const {
    return _ricochetSeconds && *_ricochetSeconds < _settings.UltRicochetDuration;
}

} // namespace brackwold
