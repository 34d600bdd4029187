/*
 * Plays node clips by writing to each node the change from the pose it last showed to the new one.
 * Binding finds the nodes by name, in the order of the clips' targets, so that a node and its pose
 * share an index. The pose last shown is recorded only after a node has been moved and dressed,
 * since both steps compare against it.
 */
#include "engine/animation/node_puppet.h"

#include "engine/animation/animation_state.h"
#include "engine/animation/data/rig_reader.h"
#include "engine/assets/content_error.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite_catalog.h"
#include "engine/render/sprite_renderer.h"

#include <fmt/format.h>

namespace brackwold {

void NodePuppet::Bind(const RigData* clips, Node& root, const SpriteCatalog& sprites) {
    // Takes the old nodes back to the default pose. This must come before the clips and sprites
    // are replaced, because `Dress` reads both.
    for (Target& target : std::exchange(_targets, {})) {
        if (target.Subject) {
            Move(target, {});
            Dress(target, {});
        }
    }
    _clips = clips;
    _sprites = &sprites;
    if (!clips)
        return;
    for (const std::string& name : clips->Nodes) {
        Node* node = name == "self" ? &root : root.Find(name);
        if (!node)
            throw ContentError(RigFilePath(clips->Name), fmt::format("{} holds no node '{}'", root.Path(), name));
        _targets.push_back({node, {}, node->LocalScale(), node->LocalScale()});
    }
}

void NodePuppet::Show(const AnimationState& state) {
    state.Pose(_pose);
    for (std::size_t index = 0; index < _targets.size(); ++index) {
        Target& target = _targets[index];
        if (!target.Subject)
            continue;
        Move(target, _pose[index]);
        Dress(target, _pose[index]);
        target.Shown = _pose[index];
    }
}

void NodePuppet::Move(Target& target, const TargetPose& pose) {
    Node& node = *target.Subject;
    const TargetPose& shown = target.Shown;
    // Adds only the difference, so moves by other code are kept: from a shown X of 3 to 5, the
    // node moves by 2.
    if (pose.X != shown.X || pose.Y != shown.Y)
        node.SetLocalPosition(node.LocalPosition() + Vec2{pose.X - shown.X, pose.Y - shown.Y});
    if (pose.Turn != shown.Turn)
        node.SetLocalRotation(node.LocalRotation() + (pose.Turn - shown.Turn));

    // A clip may scale to zero, which cannot be divided out again; so the node's own scale is remembered.
    if (node.LocalScale() != target.WrittenScale)
        target.OwnScale = node.LocalScale();
    // With an own scale of 2 and a clip's 0.5, 1 is written. If other code then sets 3, that
    // becomes the own scale, and 1.5 is written.
    target.WrittenScale = target.OwnScale * Vec2{pose.ScaleX, pose.ScaleY};
    if (node.LocalScale() != target.WrittenScale)
        node.SetLocalScale(target.WrittenScale);
}

void NodePuppet::Dress(Target& target, const TargetPose& pose) const {
    Node& node = *target.Subject;
    if (pose.Alpha != target.Shown.Alpha) {
        if (Widget* widget = node.Get<Widget>())
            widget->SetAlpha(Clamp01(pose.Alpha));
        else
            node.Require<Drawable>().SetAlpha(Clamp01(pose.Alpha));
    }
    if (pose.Show == target.Shown.Show || pose.Show == TargetPose::Unkeyed)
        return;
    // `Show` is an index kept as a float. Unkeyed is no index, so it must have returned above.
    const std::string& name = _clips->ShownNames[static_cast<int>(pose.Show)];
    const Sprite* sprite = name == RigData::Nothing ? nullptr : _sprites->Get(name);
    if (Image* image = node.Get<Image>())
        image->SetSprite(sprite);
    else
        node.Require<SpriteRenderer>().ShowSprite(sprite);
}

} // namespace brackwold
