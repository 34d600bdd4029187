/*
 * Keeps a squad of falcons sized to the latest shot and feeds them targets until withdrawn. Shoot
 * ends the running hunt, resizes the squad and starts a new Hunt, which calls Retarget at once and
 * then after each interval. Falcons that are kept fly on across shots.
 */
#include "game/powerups/weapons/shotgun/shotgun_evolution_presenter.h"

#include "base/random/i_random.h"
#include "base/tasks/waits.h"
#include "game/enemies/i_enemy_target_provider.h"
#include "game/enemies/views/enemy_view.h"
#include "game/powerups/weapons/shotgun/shotgun_evolution_projectile_view.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

ShotgunEvolutionPresenter::ShotgunEvolutionPresenter()
    : WeaponPresenter(WeaponId::EvolutionShotgun),
      _pool(CreatePool<ShotgunEvolutionProjectileView>("powerups/weapons/shotgun/falcon")) {}

void ShotgunEvolutionPresenter::Initialize() {
    WeaponPresenter::Initialize();
    const auto recall = [this] {
        _hunt.Clear();
        // A count of 0 only removes falcons, so the empty shot never reaches one.
        ResizeSquad(0, {});
    };
    OnMustWithdraw().Subscribe(recall).AddTo(_disposer);
}

void ShotgunEvolutionPresenter::Shoot(const ShootDto& shot) {
    _hunt.Clear();
    if (MustWithdraw())
        return;
    ResizeSquad(std::min(shot.ProjectileAmount, _settings.MaxProjectileCount), shot);
    Hunt(shot, _hunt.Token()).Forget();
}

void ShotgunEvolutionPresenter::ResizeSquad(int count, const ShootDto& shot) {
    for (; std::ssize(_squad) > count; _squad.pop_back())
        _squad.back()->Despawn();
    while (std::ssize(_squad) < count)
        _squad.push_back(&Release(_pool, _playerHeroView.Position(), shot));
}

// Takes the shot by value, since the loop outlives the caller's and Retarget replaces its targets.
Task<> ShotgunEvolutionPresenter::Hunt(ShootDto shot, CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        Retarget(shot);
        co_await AwaitSeconds(_settings.TargetUpdateInterval, token);
    }
}

void ShotgunEvolutionPresenter::Retarget(ShootDto& shot) {
    const auto count = static_cast<int>(_squad.size());
    EnemyViews strongest;
    _targetProvider.GetEnemiesByGenericFilter(strongest, EnemyAliveVisibleFilter, count, StrongestEnemyComparer);
    shot.EnemyTargets = std::vector<Handle<EnemyView>>(strongest.begin(), strongest.end());
    for (int index = 0; index < count; ++index) {
        // Four falcons get the places 0, 90, 180 and 270 degrees. With no enemy found the fallback
        // is 0, which TakeTarget reads as no target, as the list is empty.
        const float place = 360.0f * static_cast<float>(index) / static_cast<float>(count);
        _squad[index]->Activate(shot, place, strongest.empty() ? 0 : _random.Next(0, shot.EnemyTargets.Count()));
    }
}

} // namespace brackwold
