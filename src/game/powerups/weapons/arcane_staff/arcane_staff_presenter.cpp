/*
 * Fires the staff's beams, each volley running as a coroutine on its own copy of the shot. The
 * base weapon aims one beam at each valid target and holds its cooldown back by the weapon's
 * duration. The evolution gives its beams no time limit and instead counts how many already hold
 * an enemy before it adds another. Once `ActivateLaser` has given a beam its enemy, the beam runs
 * itself.
 */
#include "game/powerups/weapons/arcane_staff/arcane_staff_presenter.h"

#include "base/tasks/waits.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/views/enemy_view.h"
#include "game/powerups/weapons/arcane_staff/arcane_staff_kill_rule.h"
#include "game/powerups/weapons/arcane_staff/arcane_staff_projectile_view.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

namespace {

bool IsValidEnemy(const EnemyView* enemy) {
    return enemy && enemy->Model().IsActive() && !enemy->Model().IsDead();
}

} // namespace

ArcaneStaffPresenter::ArcaneStaffPresenter()
    : WeaponPresenter(WeaponId::ArcaneStaff),
      _lasers(CreatePool<ArcaneStaffProjectileView>("powerups/weapons/arcane_staff/arcane_beam")) {}

Task<> ArcaneStaffPresenter::Volley(ShootDto shot) {
    // A target is looked up only when its turn comes, so one that has died or gone during the
    // volley costs a skipped turn and not a beam.
    co_await PacedTurns(shot.EnemyTargets.Count(), UsualStep(), [&](int index) {
        EnemyView* target = shot.EnemyTargets[index].Get();
        if (!IsValidEnemy(target))
            return VolleyTurn::Skipped;
        Release(_lasers, _playerHeroView.Position(), shot).ActivateLaser(*target);
        PlayShootSound();
        return VolleyTurn::Released;
    });
    co_await AwaitSeconds(_model.GetCurrentEffectValue(StatType::WeaponDuration));
    _model.StartCooldown();
}

ArcaneStaffEvolutionPresenter::ArcaneStaffEvolutionPresenter()
    : WeaponPresenter(WeaponId::EvolutionArcaneStaff),
      _lasers(CreatePool<ArcaneStaffProjectileView>("powerups/weapons/arcane_staff/arcane_beam_evolution")) {}

Task<> ArcaneStaffEvolutionPresenter::Volley(ShootDto shot) {
    // Zero switches off the time limit in the beam's `FixedUpdate`, so there only the loss of its
    // enemy ends it.
    shot.Duration = 0;
    co_await PacedTurns(shot.ProjectileAmount, UsualStep(), [&](int index) {
        EnemyView* target = GetValidEnemyTarget(shot, index);
        if (!target)
            return VolleyTurn::OutOfTargets;
        ArcaneStaffProjectileView& ray = Release(_lasers, _playerHeroView.Position(), shot);
        ray.ActivateLaser(*target);
        // The pool can hand out a beam that is already listed, and a second entry would make
        // `GetRayCount` count it twice.
        if (std::ranges::count(_rays, &ray) == 0)
            _rays.push_back(&ray);
        PlayShootSound();
        return VolleyTurn::Released;
    });
    _model.StartCooldown();
}

// Starts at the turn's own index and wraps round, which spreads the beams: with 3 targets, index 4
// tries 1, 2 and then 0. The result is null if there are no targets, or if each is invalid or
// full.
EnemyView* ArcaneStaffEvolutionPresenter::GetValidEnemyTarget(const ShootDto& shot, int index) const {
    const int count = shot.EnemyTargets.Count();
    for (int offset = 0; offset < count; ++offset) {
        EnemyView* enemy = shot.EnemyTargets[(index + offset) % count].Get();
        if (!IsValidEnemy(enemy))
            continue;
        // A lucky double would otherwise stay on a boss for the rest of the fight.
        const bool isHalved = shot.ProjectileAmountWasDoubled && enemy->Model().EnemyId().IsBoss();
        // If doubling has made 6 beams of 3, a boss takes 3 of them and any other enemy up to 6.
        if (GetRayCount(*enemy) < (isHalved ? shot.ProjectileAmount / 2 : shot.ProjectileAmount))
            return enemy;
    }
    return nullptr;
}

int ArcaneStaffEvolutionPresenter::GetRayCount(const EnemyView& enemy) const {
    // Finished beams stay in `_rays`; `Holds` leaves out those that are inactive or have lost
    // their enemy.
    return static_cast<int>(std::ranges::count_if(_rays, [&](const auto* ray) { return ray->Holds(enemy); }));
}

void InstallArcaneStaff(Container& container) {
    container.BindInterfacesAsSingleTo<ArcaneStaffPresenter>();
    container.BindInterfacesAsSingleTo<ArcaneStaffEvolutionPresenter>();
    container.BindInterfacesAsSingleTo<ArcaneStaffKillRule, IWeaponKillRule>();
}

} // namespace brackwold
