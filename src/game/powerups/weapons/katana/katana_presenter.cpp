/*
 * Cuts on alternating sides of the hero, one slash per turn of a paced volley. The cooldown starts
 * before the first slash, so it runs alongside the volley. Position and facing are read anew for
 * each slash, which lets a volley follow a hero who moves or turns.
 */
#include "game/powerups/weapons/katana/katana_presenter.h"

#include "game/powerups/weapon_settings.h"
#include "game/powerups/weapons/katana/katana_rules.h"
#include "game/powerups/weapons/shared/slash_view.h"
#include "game/run/player/i_player_charged_effect_model.h"
#include "game/run/player/i_player_hero.h"
#include "game/run/player/player_config.h"

namespace brackwold {

namespace {

/// How much further out each pair of slashes starts than the one before.
constexpr float PairSpacing = 0.3f;

} // namespace

KatanaPresenter::KatanaPresenter(WeaponId weaponId, const TemplateRef& slash)
    : WeaponPresenter(weaponId), _slashes(CreatePool<SlashView>(slash)) {}

void KatanaPresenter::Shoot(const ShootDto& shot) {
    _model.StartCooldown();
    // The shot is captured by value because this method returns while later turns are still due.
    // The ultimate is checked at every turn, so one that begins during a volley also holds back
    // the slashes that remain.
    PacedTurns(shot.ProjectileAmount, _playerConfig.RandomDelayWithinShoot, [this, shot](int index) {
        if (_chargedEffectModel.IsActive().Value())
            return VolleyTurn::OutOfTargets;
        Slash(shot, index);
        return VolleyTurn::Released;
    }).Forget();
}

void KatanaPresenter::Slash(const ShootDto& shot, int index) {
    // Flips the hand for the next slash, whichever volley that belongs to.
    const bool isRight = std::exchange(_nextIsRight, !_nextIsRight);
    const float side = isRight ? 1.0f : -1.0f;
    const auto facing = static_cast<float>(_playerHeroView.CharacterMovementAngle());
    const Vec2 anchor = Vec2{_settings.Anchor.X * side, _settings.Anchor.Y}.Rotated(facing);
    const int pair = index / 2;
    // Slashes 0 and 1 start at the anchor, 2 and 3 lie 0.3 beyond it, and 4 and 5 lie 0.6 beyond.
    const Vec2 offset = anchor + anchor.Normalized() * (PairSpacing * static_cast<float>(pair));

    SlashView& slash = Release(_slashes, _playerHeroView.Position() + offset, shot);
    // With an anchor angle of 20, a hero facing 0 gets -20 on the right and 20 on the left.
    slash.SetRotation(facing - _settings.AnchorAngle * side);
    slash.Play(isRight).Forget();
    _playerHeroView.Attack(isRight ? Side::Right : Side::Left);
    PlayShootSound();
}

void InstallKatana(Container& container) {
    BindWeaponSettings<KatanaSettings>(container, WeaponId::Katana);
    container.BindInterfacesAsSingleTo<KatanaHitRule, IWeaponHitRule>();
    container.BindInterfacesAsSingleTo<KatanaKillRule, IWeaponKillRule>();
    BindWeapon<KatanaPresenter>(container, WeaponId::Katana, "powerups/weapons/katana/katana_slash");
    BindWeapon<KatanaPresenter>(container, WeaponId::EvolutionKatana, "powerups/weapons/katana/katana_slash_evolution");
}

} // namespace brackwold
