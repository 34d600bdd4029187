/*
 * Draws a beam from the hero to an enemy and deals its damage. `ActivateLaser` has to come first,
 * as it sets the target and resets both timers. From then on `FixedUpdate` advances the time, hits
 * the enemy and despawns the view, while `LateUpdate` only places the visuals.
 */
#include "game/powerups/weapons/arcane_staff/arcane_staff_projectile_view.h"

#include "base/tween/ease.h"
#include "engine/render/lightning_bolt.h"
#include "engine/render/line_strip.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/views/enemy_view.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

namespace {

constexpr float DamageInterval = 0.1f;

} // namespace

void ArcaneStaffProjectileView::ActivateLaser(EnemyView& enemy) {
    _enemyView = enemy;
    // `HasTarget` compares this id, so the beam lets go once the model reports another activation,
    // even if the handle still resolves.
    _activationId = enemy.Model().ActivationId();
    _timeElapsed = 0;
    _secondsToDamage = 0;
    // Places the ends for the new target at once, instead of leaving those of an earlier use until
    // the next update.
    LateUpdate();
}

bool ArcaneStaffProjectileView::HasTarget() const {
    return _enemyView && !_enemyView->Model().IsDead() && _enemyView->Model().ActivationId() == _activationId;
}

void ArcaneStaffProjectileView::FixedUpdate() {
    if (!HasTarget() || (_dto.Duration > 0 && _timeElapsed >= _dto.Duration)) {
        Despawn();
        return;
    }
    if (_timeElapsed >= _lerpDuration) {
        if (_secondsToDamage <= 0) {
            _enemyView->ApplyDamage(_dto);
            // Added and not assigned, so that time overshot counts towards the next hit: from
            // -0.01 the timer goes to 0.09.
            _secondsToDamage += DamageInterval;
        }
        _secondsToDamage -= DeltaTime();
    }
    _timeElapsed += DeltaTime();
}

void ArcaneStaffProjectileView::LateUpdate() {
    if (!HasTarget())
        return;
    const Vec2 hero = _playerHeroView->Position();
    const Vec2 target = _enemyView->Position();
    const Vec2 start = MoveTowards(hero, target, _originOffset);
    const Vec2 end = EasedValue(start, target, _timeElapsed / _lerpDuration, Ease::OutCubic);
    for (LineStrip* beam : _beams)
        beam->SetEnds(start, end);
    if (_lightning)
        _lightning->SetEnds(start, end);
    _laserStart->SetPosition(start);
    _laserHit->SetPosition(end);
}

} // namespace brackwold
