#pragma once

#include "base/records/named_enum.h"
#include "engine/scene/component.h"

namespace brackwold {

class Rig;

/// Whether a node copies its bone, or the bone its node.
NAMED_ENUM(BoneMode, Follow, Override);

/// Ties a node below a `Rig` to one of its bones: a muzzle that moves with the gun, or the point that the gun aims at.
/// The two meet after each frame's updates. It rests while the rig shows a figure without that bone.
///
///     <RigBone name="muzzle"/>     <RigBone name="aim" bone="gun_target" mode="override"/>
class RigBone final : public Component {
public:
    COMPONENT(RigBone, _bone, _mode, _turns);

    const std::string& BoneName() const { return _bone.empty() ? GetNode().Name() : _bone; }
    BoneMode Mode() const { return _mode; }
    void SetMode(BoneMode mode);

private:
    void Awake() override;
    void OnDisable() override { Release(); }
    void LateUpdate() override;
    void Release();

    /// The node's own name unless given.
    std::string _bone;
    BoneMode _mode = BoneMode::Follow;
    /// Whether a follower takes the bone's direction too.
    bool _turns = true;
    Handle<Rig> _rig;
};

} // namespace brackwold
