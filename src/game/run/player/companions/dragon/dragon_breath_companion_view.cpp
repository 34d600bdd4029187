#include "game/run/player/companions/dragon/dragon_breath_companion_view.h"

#include "game/powerups/weapons/shared/damage_aura_view.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

namespace {

/// The weapon's radius at which the flame has the size of its template.
constexpr float AuthoredRadius = 1.6f;

} // namespace

void DragonBreathCompanionView::Activate(ShootDto shot, Vec2 location) {
    _location = location;
    if (!IsActive()) {
        SetPosition(_playerHeroView->Position());
        SetRotation(_playerHeroView->CharacterPivot().Rotation());
    }
    shot.Radius /= AuthoredRadius;
    _flamethrower->Initialize(shot, DefaultWeaponCooldown);
    SetActive(true);
}

void DragonBreathCompanionView::LateUpdate() {
    FollowPlayer(_playerHeroView->CharacterPivot().ToWorld(_location));
}

} // namespace brackwold
