/*
 * Fires the wand's bolts, one class serving both the base weapon and the evolution. A volley adds
 * the hero's penetration bonus, fires at its targets in paced steps, and for the evolution goes
 * over them again in `SecondPass`. Both passes go through `FireAt`, and the cooldown starts only
 * after the last of them.
 */
#include "game/powerups/weapons/arcane_wand/arcane_wand_presenter.h"

#include "base/random/i_random.h"
#include "base/tasks/waits.h"
#include "game/enemies/enemy_hit_dto.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/views/enemy_view.h"
#include "game/localisation/script_localization.h"
#include "game/powerups/weapon_settings.h"
#include "game/powerups/weapons/arcane_wand/arcane_wand_projectile_view.h"
#include "game/run/player/i_player_hero.h"
#include "game/run/player/i_player_stats_model.h"
#include "game/run/player/player_config.h"

namespace brackwold {

ArcaneWandPresenter::ArcaneWandPresenter(WeaponId weaponId, const TemplateRef& bolt)
    : WeaponPresenter(weaponId), _bolts(CreatePool<ArcaneWandProjectileView>(bolt)) {}

void ArcaneWandPresenter::Shoot(const ShootDto& shot) {
    // The cooldown otherwise starts at the end of `Volley`, so without targets it has to be
    // started here, or the wand would not begin its next wait.
    if (shot.EnemyTargets.empty())
        _model.StartCooldown();
    else
        Volley(shot).Forget();
}

Task<> ArcaneWandPresenter::Volley(ShootDto shot) {
    _playerHeroView.Attack();
    // Raises only this volley's copy of the shot. The cast drops the fraction, so a stat of 1.8
    // adds 1.
    shot.MaxPenetration += static_cast<int>(_playerStats.Get(StatType::ArcaneWandProjectilePenetration).Value());
    const float step = shot.ProjectileAmountWasDoubled ? UsualStep() : _playerConfig.RandomDelayWithinShoot;

    co_await PacedVolleyAtTargets(shot, step, [&](EnemyView& target) { FireAt(target, shot); });
    if (_isEvolution)
        co_await SecondPass(shot, step);

    if (shot.ProjectileAmountWasDoubled && _barrageActive)
        AnnounceBarrage();
    _model.StartCooldown();
}

Task<> ArcaneWandPresenter::SecondPass(ShootDto shot, float step) {
    for (int index = 0; index < std::min(shot.ProjectileAmount, shot.EnemyTargets.Count()); ++index) {
        // Looked up anew, as the enemy may have gone since the first pass. A missing one is passed
        // over without a wait.
        if (EnemyView* target = shot.EnemyTargets[index].Get()) {
            FireAt(*target, shot);
            co_await AwaitSeconds(_random.Range(0.0f, step));
        }
    }
}

void ArcaneWandPresenter::FireAt(EnemyView& target, const ShootDto& shot) {
    Release(_bolts, _playerHeroView.ShotPosition(), shot).FlyTowards(target.Position());
    PlayShootSound();
    if (_snareActive) {
        const StatusEffectDto slow = StatusEffectDto::Slow(shot.Duration, _settings.SnareSlowFactor);
        // A hit of 0 damage that serves to carry the slow. It is applied as the bolt is fired, not
        // when the bolt arrives.
        target.Model().Hit(EnemyHitDto::WeaponSecondary(shot.WeaponId, 0, slow));
    }
}

void ArcaneWandPresenter::AnnounceBarrage() {
    Announce(ScriptLocalization::barrage_name());
}

void InstallArcaneWand(Container& container) {
    // The binding is keyed by the settings type, so this one serves both weapons, and the base
    // wand needs it to be constructed too.
    BindWeaponSettings<ArcaneWandSettings>(container, WeaponId::EvolutionArcaneWand);
    BindWeapon<ArcaneWandPresenter>(container, WeaponId::ArcaneWand, "powerups/weapons/arcane_wand/arcane_bolt");
    BindWeapon<ArcaneWandPresenter>(container, WeaponId::EvolutionArcaneWand,
                                    "powerups/weapons/arcane_wand/arcane_bolt_evolution");
}

} // namespace brackwold
