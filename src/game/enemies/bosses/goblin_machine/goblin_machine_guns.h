#pragma once

#include "engine/scene/i_view_pool.h"

namespace brackwold {

class Container;
class EnemyBossGoblinMachineView;
class GoblinMachineGatlingProjectileView;
class GoblinMachineRocketProjectileView;
class IAudioService;
class IDisposer;

/// The goblin machine's gatling gun and rocket launcher, as every fight with it fires them. The shots are pooled, and
/// what is still on the field goes with the pools when the owner, the boss's model, ends. The boss flies each shot, so
/// that its shots stop with it.
class GoblinMachineGuns {
public:
    GoblinMachineGuns(Container& container, EnemyBossGoblinMachineView& machine, IDisposer& owner,
                      IAudioService& audio);

    /// A bullet at the barrel of that shot of the salvo, with its sound.
    GoblinMachineGatlingProjectileView& LoadBullet(int shot);
    /// A rocket at the launcher, with its sound.
    GoblinMachineRocketProjectileView& LoadRocket();
    /// Back to its pool, once it has landed.
    void Collect(GoblinMachineGatlingProjectileView& bullet) { _bullets.Despawn(bullet); }
    void Collect(GoblinMachineRocketProjectileView& rocket) { _rockets.Despawn(rocket); }

private:
    EnemyBossGoblinMachineView& _machine;
    IDisposer& _owner;
    IAudioService& _audio;
    IViewPool<GoblinMachineGatlingProjectileView>& _bullets;
    IViewPool<GoblinMachineRocketProjectileView>& _rockets;
};

} // namespace brackwold
