#pragma once

#include "base/tasks/task.h"
#include "engine/animation/rig_bone.h"
#include "engine/animation/track_entry.h"
#include "engine/scene/component.h"
#include "game/run/player/animation/skeletal_hero_data.h"

#include <array>
#include <bitset>

namespace brackwold {

class Afterimage;
class Rig;
struct PlayerConfig;

NAMED_ENUM(PlayerMaterialType, Default, Poison, Hit);

/// Drives the hero's rig. Walking plays on the lowest track and attacks above it, so that both show at once.
/// A weapon that shoots in time with the swing does this:
///
///     animation.Attack(Side::Default);
///     co_await animation.AwaitAttackNow(Side::Default);
///     Shoot(animation.ShotPosition(Side::Default));
class HumanoidAnimation final : public Component {
public:
    /// The data must outlive the component.
    void SetHero(const SkeletalHeroData& data);
    Rig& SkeletonAnimation() const { return *_rig; }

    void Idle();
    void Walk();
    /// Hides the hero until `Reset`.
    void Die();
    void Reset();

    /// A looping ultimate plays until the next attack or `StopAttack`; any other attack plays once.
    void Attack(Side side, bool loop = false);
    void StopAttack();
    /// True until the side's attack reaches its release or its end. One that is cut short keeps nobody waiting.
    bool WaitingToAttackNow(Side side) const;
    bool WaitingToAttackEnd(Side side) const;
    Task<> AwaitAttackNow(Side side, CancellationToken token = {});
    Task<> AwaitAttackEnd(Side side, CancellationToken token = {});
    /// In the world. The ultimate has none, and throws.
    Vec2 ShotPosition(Side side) const;

    /// The arms of an aiming hero point at their targets while the mode is `Override`. `Side::Default` is ignored.
    void SetOverrideAim(BoneMode mode);
    void AimAt(Side side, Vec2 worldPosition);
    void CancelAim(Side side);

    /// A figure that lacks a slot of the look is logged, not thrown.
    void IsHeroEvolved(bool isEvolution);
    /// Ignored while dead.
    void SetMaterial(PlayerMaterialType type);
    void SetMovementTrailEnabled(bool isEnabled);
    /// The higher, the longer the trail.
    void SetMovementTrailAmount(int amount);

private:
    struct Aim {
        std::optional<Vec2> Target;
        /// Both in the rig's space.
        Vec2 Rest;
        Vec2 Current;
    };

    void Awake() override;
    void Update() override;
    bool IsWaiting(Side side, std::size_t firstTrigger) const;
    const std::string& AttackClip(Side side) const;
    bool AimsWith(Side side) const;
    Aim& AimOf(Side side);
    void ShowEvolution(bool isEvolution);
    void ShowWeapon(std::string_view side, bool isEvolution);

    const PlayerConfig& _config = Inject();
    Rig* _rig = nullptr;
    Afterimage* _afterimage = nullptr;

    const SkeletalHeroData* _data = nullptr;
    /// By `HeroCallBackType`.
    std::bitset<8> _attackTriggers;
    /// By `Side`.
    std::array<TrackEntryPtr, 4> _attacks;
    Aim _leftAim;
    Aim _rightAim;
    bool _overridesAim = false;
    bool _isDead = false;
    bool _movementTrailEnabled = false;

    COMPONENT(HumanoidAnimation, _rig, _afterimage);
};

} // namespace brackwold
