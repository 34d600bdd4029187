#pragma once

#include "engine/scene/template_ref.h"
#include "game/enemies/views/enemy_view.h"

namespace brackwold {

/// The goblin machine. It shakes all the time on one track of its rig, acts on the next and rages on a third.
class EnemyBossGoblinMachineView final : public EnemyView {
public:
    COMPONENT(EnemyBossGoblinMachineView, RocketProjectileView, BulletProjectileView, _electricChargeRoot,
              _obstacleRoot, _shieldRoot, _reinforcementsSpawnPoint, _gatlingGunLaser, _rocketLauncherLaser, _stunned);

    struct Animations {
        static constexpr std::string_view Vibrate = "vibrate";
        static constexpr std::string_view Walk = "walk";
        static constexpr std::string_view Vulnerable = "vulnerable";
        static constexpr std::string_view Reinforcements = "reinforcements";
        static constexpr std::string_view ActivateRage = "rage_activate";
        static constexpr std::string_view AttackRocketLauncher = "attack_rocket_launcher";
        static constexpr std::string_view AttackGatlingGun = "attack_gatling_gun";
        static constexpr std::string_view AimRocketLauncher = "aim_rocket_launcher";
        static constexpr std::string_view AimGatlingGun = "aim_gatling_gun";
    };

    enum class Gun { Gatling, RocketLauncher };

    struct Muzzle {
        Vec2 Position;
        float Rotation = 0;
    };

    /// Loops the clip. A gun's laser sight is on for as long as its aiming clip plays.
    void SetAnimation(std::string_view clip);
    /// Only shakes.
    void SetIdle();
    /// With no target the gun points ahead.
    void Aim(Gun gun, std::optional<Vec2> target);
    /// The gatling's shots take its barrels in turn.
    Muzzle GatlingPosition(int shot) const;
    Muzzle RocketLauncherPosition() const;
    Vec2 ReinforcementsSpawnPoint() const { return _reinforcementsSpawnPoint->Position(); }

    void SetObstacleEnabled(bool isEnabled) { _obstacleRoot->SetActive(isEnabled); }
    /// A shield shows while it cannot be hit.
    void SetDamageable(bool isDamageable);
    void SetEnraged(bool isEnraged);
    void SetStunned(bool isStunned) { _stunned->SetActive(isStunned); }
    Task<> Die() override;

    TemplateRef RocketProjectileView;
    TemplateRef BulletProjectileView;

private:
    void Awake() override;
    Muzzle MuzzleAt(std::string_view bone) const;

    Node* _electricChargeRoot = nullptr;
    Node* _obstacleRoot = nullptr;
    Node* _shieldRoot = nullptr;
    Node* _reinforcementsSpawnPoint = nullptr;
    Node* _gatlingGunLaser = nullptr;
    Node* _rocketLauncherLaser = nullptr;
    Node* _stunned = nullptr;
};

} // namespace brackwold
