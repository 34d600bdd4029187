/*
 * Each LateUpdate either pins the bone to the node's position or moves the node to the bone;
 * Release lifts the pin on a change to Follow and on disabling.
 */
#include "engine/animation/rig_bone.h"

#include "engine/animation/rig.h"
#include "engine/assets/content_error.h"

namespace brackwold {

void RigBone::Awake() {
    _rig = GetNode().GetInParent<Rig>();
    if (!_rig)
        throw ContentError(GetNode().Path(), "a RigBone belongs below a Rig");
}

void RigBone::SetMode(BoneMode mode) {
    // Release must come before the assignment, because it acts only while _mode is still Override.
    if (mode == BoneMode::Follow)
        Release();
    _mode = mode;
}

void RigBone::Release() {
    if (_mode == BoneMode::Override && _rig && _rig->HasBone(BoneName()))
        _rig->PinBone(BoneName(), std::nullopt);
}

void RigBone::LateUpdate() {
    if (!_rig || !_rig->HasBone(BoneName()))
        return;
    if (_mode == BoneMode::Override)
        return _rig->PinBone(BoneName(), Position());
    SetPosition(_rig->BonePosition(BoneName()));
    if (_turns)
        SetRotation(_rig->BoneRotation(BoneName()));
}

} // namespace brackwold
