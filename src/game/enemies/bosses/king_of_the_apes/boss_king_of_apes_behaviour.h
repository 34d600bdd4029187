#pragma once

#include "base/inject/inject.h"
#include "base/math/vec2.h"
#include "base/records/record.h"
#include "base/tasks/task.h"
#include "engine/render/sprite_ref.h"
#include "engine/scene/i_view_pool.h"

namespace brackwold {

class EnemyAttackShotProjectView;
class EnemyBossKingOfTheApesView;
class IAudioService;
class IEnemyModel;
class IGameplayCameraPresenter;
class JumpAttackWarningView;
class IPlayerHero;
struct EnemyJumpAttackSettings;

/// A ring of bananas or a cone of coconuts.
struct BossKingOfTheApesShotSettings {
    /// A share of the hero's full health.
    float DamagePercent = 0;
    int NumberOfDirections = 0;
    /// How many fly along each direction, one after the other.
    int NumberOfParticlesShot = 0;
    /// Milliseconds between those.
    float DelayInBetweenShots = 0;
    float Speed = 0;
    /// Degrees a second.
    float RotationSpeed = 0;
    float ConeAngle = 0;
    RECORD(BossKingOfTheApesShotSettings, DamagePercent, NumberOfDirections, NumberOfParticlesShot, DelayInBetweenShots,
           Speed, RotationSpeed, ConeAngle);
};

/// What the King of the Apes can do, in no order of its own. The settings that an action is given must outlast it.
class BossKingOfApesBehaviour final : public TaskOwner {
public:
    using ShotSettings = BossKingOfTheApesShotSettings;

    BossKingOfApesBehaviour(EnemyBossKingOfTheApesView& view, IEnemyModel& model) : _view(view), _model(model) {}

    Task<> FollowPlayer(float seconds);
    Task<> ShootInCone(const ShotSettings* coconuts);
    /// Crouches, leaps onto the spot where the hero then stands, and scatters bananas.
    Task<> PerformJumpAttack(const EnemyJumpAttackSettings* jump, const ShotSettings* bananas);
    /// Slaps once a second for as long as the other task runs, and finishes its last slap.
    Task<> SlappingGround(Task<> other);
    /// Ends every action, and takes back a jump's warning.
    void Stop();

private:
    Task<> PrepareJump(const EnemyJumpAttackSettings* jump);
    Task<> ShootInDirections(Vec2 centerDirection, const ShotSettings* settings);
    void Shoot(Vec2 direction, const ShotSettings& settings, const SpriteRef& sprite);
    /// A wait in which the ape keeps facing the hero.
    Task<> WatchPlayer(float seconds);

    IAudioService& _audio = Inject();
    IGameplayCameraPresenter& _camera = Inject();
    IViewPool<JumpAttackWarningView>& _warnings = Inject();
    IViewPool<EnemyAttackShotProjectView>& _shots = Inject();
    IPlayerHero& _hero = Inject();
    EnemyBossKingOfTheApesView& _view;
    IEnemyModel& _model;
    /// Ours until the landing.
    JumpAttackWarningView* _warning = nullptr;
};

} // namespace brackwold
