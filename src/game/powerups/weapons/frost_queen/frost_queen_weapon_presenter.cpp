/*
 * Serves both the plain and the evolved cones from one presenter, and picks the pool by the shot.
 * Volley first adjusts its own copy of the shot, then releases the cones one after another, and
 * starts the cooldown after them.
 */
#include "game/powerups/weapons/frost_queen/frost_queen_weapon_presenter.h"

#include "base/random/i_random.h"
#include "game/app/audio/i_audio_service.h"
#include "game/powerups/weapon_settings.h"
#include "game/powerups/weapons/shared/brief_strike_view.h"
#include "game/run/player/i_player_hero.h"
#include "game/run/player/i_player_stats_model.h"
#include "game/run/player/player_config.h"

namespace brackwold {

namespace {

constexpr float PitchSpread = 0.05f;

} // namespace

FrostQueenWeaponPresenter::FrostQueenWeaponPresenter()
    : SelfEvolvingPresenter(WeaponId::FrostQueenWeapon),
      _cones(CreatePool<BriefStrikeView>("powerups/weapons/frost_queen/frost_cone")),
      _evolvedCones(CreatePool<BriefStrikeView>("powerups/weapons/frost_queen/frost_cone_evolution")) {}

Task<> FrostQueenWeaponPresenter::Volley(ShootDto shot) {
    // Tests whether the shot has a freeze at all, not its chance. The hero's stat then replaces
    // the chance that came with the shot, and a shot without a freeze does not gain one.
    if (std::optional<StatusEffectDto>& freeze = shot.StatusEffects[StatusEffectType::Freeze])
        freeze->EffectChance = static_cast<float>(_playerStats.Get(StatType::FrostQueenFreezeChance).Value());
    shot.Radius += _settings.MainAttackStartingSize;
    _playerHeroView.Attack();
    // Once for the volley, not for each cone, at a pitch between 0.95 and 1.05.
    _audioService.PlaySfx(ShootSound(shot.WeaponId), 0, 1 + _random.Range(-PitchSpread, PitchSpread));

    co_await PacedVolley(shot.ProjectileAmount, _playerConfig.RandomDelayWithinShoot, [&](int) {
        // Place and angle are read for each cone, so later ones follow a hero who moves or turns.
        BriefStrikeView& cone = Release(IsEvolvedShot(shot) ? _evolvedCones : _cones, _playerHeroView.Position(), shot);
        cone.SetRotation(static_cast<float>(_playerHeroView.CharacterMovementAngle()));
        cone.Shoot().Forget();
    });
    _model.StartCooldown();
}

void InstallFrostQueenWeapon(Container& container) {
    BindWeaponSettings<FrostQueenSettings>(container, WeaponId::FrostQueenWeapon);
    container.BindInterfacesAsSingleTo<FrostQueenWeaponPresenter>();
}

} // namespace brackwold
