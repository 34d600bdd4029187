#include "game/powerups/weapons/explosive_mines/explosive_mines_presenter.h"

#include "base/frame/frame_loop.h"
#include "game/powerups/weapon_settings.h"
#include "game/powerups/weapons/explosive_mines/explosive_mines_projectile_view.h"
#include "game/run/level/i_level_model.h"
#include "game/run/player/i_player_hero.h"
#include "game/run/player/i_player_stats_model.h"

namespace brackwold {

namespace {

/// In units a second. Below it a hero counts as standing, and mines are never paced slower than for it.
constexpr float StandingSpeed = 0.6f;

} // namespace

ExplosiveMinesPresenter::ExplosiveMinesPresenter(WeaponId weaponId, const TemplateRef& mine)
    : WeaponPresenter(weaponId), _mines(CreatePool<ExplosiveMinesProjectileView>(mine)) {}

void ExplosiveMinesPresenter::Tick() {
    if (!_shootDto)
        return;
    if (MustWithdraw() || !_levelModel.WaveInProgress()) {
        StopLaying();
        return;
    }
    if (_secondsToNextMine <= 0)
        Lay();
    _secondsToNextMine -= FrameLoop::Current().DeltaTime();
}

void ExplosiveMinesPresenter::Lay() {
    _playerHeroView.Attack();
    const bool shouldSlide = _playerHeroView.CharacterSpeed() < StandingSpeed;
    Release(_mines, _playerHeroView.Position(), *_shootDto).Activate(shouldSlide).Forget();
    PlayShootSound();

    const auto speed = static_cast<float>(_playerStats.Get(StatType::CharacterMovementSpeed).Value());
    _secondsToNextMine += _shootDto->WeaponCooldown / std::max(speed, StandingSpeed) * _settings.Distance;
    // A fresh shot for the next mine, so that it has the latest stats and counts for whoever listens to shots.
    _model.Shoot();
}

void ExplosiveMinesPresenter::StopLaying() {
    _shootDto.reset();
    _secondsToNextMine = 0;
    _model.StartCooldown();
}

void InstallExplosiveMines(Container& container) {
    BindWeaponSettings<ExplosiveMinesSettings>(container, WeaponId::ExplosiveMines);
    BindWeapon<ExplosiveMinesPresenter>(container, WeaponId::ExplosiveMines, "powerups/weapons/explosive_mines/mine");
    BindWeapon<ExplosiveMinesPresenter>(container, WeaponId::EvolutionExplosiveMines,
                                        "powerups/weapons/explosive_mines/mine_evolution");
}

} // namespace brackwold
