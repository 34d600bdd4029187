#pragma once

#include "game/enemies/i_enemy_target_provider.h"
#include "game/powerups/weapons/shared/weapon_presenter.h"

namespace brackwold {

class SantaGiftMineView;
class SantaSnowCannonProjectileView;
struct SantaSettings;

/// The cannon and its evolution. A volley's snowballs go to the enemies in range by turns, the nearest first. With
/// the skill for it, the cannon also leaves gifts at the hero's feet.
class SantaSnowCannonPresenter final : public WeaponPresenter, public ITickable {
public:
    SantaSnowCannonPresenter(WeaponId weaponId, TemplateRef snowball);

private:
    void Tick() override;
    void Shoot(const ShootDto& shot) override { Volley(shot).Forget(); }
    Task<> Volley(ShootDto shot);
    void ShotProjectile(const ShootDto& shot, int index);
    /// Points the arm at the enemy whose turn it is, and gives that enemy; null if none is in range.
    const EnemyView* TryToAim(int turn);
    void UpdateMineSpawn();

    const SantaSettings& _settings = Inject();
    IEnemyTargetProvider& _targetProvider = Inject();
    IViewPool<SantaSnowCannonProjectileView>& _snowballs;
    IViewPool<SantaGiftMineView>& _mines;
    EnemyViews _enemiesInRange;
    /// Of the snowball that left last; 0 between volleys.
    int _turn = 0;
    float _mineSpawnTimePassed = 0;
};

void InstallSnowCannon(Container& container);

} // namespace brackwold
