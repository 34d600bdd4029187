/*
 * Turns a shot into paced throws, one shuriken for each target it is given. Poison is lifted out
 * of the shot before anything is released, and travels instead as a callback that each shuriken
 * runs when it strikes. That callback rolls for a cloud, which is released at the victim's
 * position with the poison as its payload.
 */
#include "game/powerups/weapons/shuriken/shuriken_presenter.h"

#include "base/random/i_random.h"
#include "game/app/audio/i_audio_service.h"
#include "game/enemies/views/enemy_view.h"
#include "game/powerups/weapon_settings.h"
#include "game/powerups/weapons/shuriken/shuriken_projectile_view.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

namespace {

constexpr float SecondsBetweenThrows = 0.02f;
constexpr int CloudSound = 1;

} // namespace

ShurikenPresenter::ShurikenPresenter()
    : SelfEvolvingPresenter(WeaponId::Shuriken),
      _shurikens(CreatePool<ShurikenProjectileView>("powerups/weapons/shuriken/shuriken")),
      _evolvedShurikens(CreatePool<ShurikenProjectileView>("powerups/weapons/shuriken/shuriken_evolution")),
      _clouds(CreatePool<PooledProjectileView>("powerups/weapons/shuriken/shuriken_cloud")) {}

Task<> ShurikenPresenter::Volley(ShootDto shot) {
    // Must come before the throws, since it changes the shot that they pass on.
    const std::function<void(Vec2)> spreadPoison = ExtractPoison(shot);
    if (shot.EnemyTargets.Count() > 0)
        _playerHeroView.Attack();

    // A doubled amount halves the step to 0.01 s, so the volley takes about as long as it would
    // undoubled.
    const float step = shot.ProjectileAmountWasDoubled ? SecondsBetweenThrows / 2 : SecondsBetweenThrows;
    co_await PacedVolleyAtTargets(shot, step, [&](EnemyView& target) {
        const Vec2 hand = _playerHeroView.ShotPosition();
        Release(IsEvolvedShot(shot) ? _evolvedShurikens : _shurikens, hand, shot)
            .Throw((target.Position() - hand).Normalized(), spreadPoison);
        _audioService.PlaySfx(ShootSound(shot.WeaponId));
    });
    // Runs after the last throw, so a longer volley puts off the cooldown.
    _model.StartCooldown();
}

std::function<void(Vec2)> ShurikenPresenter::ExtractPoison(ShootDto& shot) {
    // The slot is emptied even when the hero lacks the skill; the poison is then dropped
    // altogether.
    const auto poison = std::exchange(shot.StatusEffects[StatusEffectType::Poison], std::nullopt);
    if (!poison || !HasUniqueEffect(UniqueEffectType::AssassinPoisonCloud))
        return nullptr;
    // Holds its own copy of the poison, because shurikens still call this after the volley has
    // ended.
    return [this, poison](Vec2 position) { ProcessCloudPoison(position, *poison); };
}

void ShurikenPresenter::ProcessCloudPoison(Vec2 position, const StatusEffectDto& poison) {
    if (!_random.Proc(_settings.PoisonCloudChanceOnHit))
        return;
    const ShootDto fumes{.WeaponId = _model.WeaponId(), .Duration = poison.Duration, .StatusEffects = poison};
    Release(_clouds, position, fumes).SetLocalScale(_settings.PoisonCloudSize);
    _audioService.PlaySfx(SfxClipType::PoisonDartsShoot, CloudSound);
}

void InstallShuriken(Container& container) {
    BindWeaponSettings<ShurikenSettings>(container, WeaponId::Shuriken);
    container.BindInterfacesAsSingleTo<ShurikenPresenter>();
}

} // namespace brackwold
