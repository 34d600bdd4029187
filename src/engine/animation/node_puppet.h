#pragma once

#include "base/lifetime/handle.h"
#include "base/math/vec2.h"
#include "engine/animation/data/clip.h"

#include <vector>

namespace brackwold {

class AnimationState;
class Node;
class SpriteCatalog;
struct RigData;

/// Carries the poses of node clips over to the nodes. Moves, turns and scales lie on top of whatever else is done to
/// a node, and a property that no clip changes is left alone.
class NodePuppet {
public:
    /// Lets go of the nodes that it held. `root` is the target "self". Throws `ContentError` for a missing node.
    void Bind(const RigData* clips, Node& root, const SpriteCatalog& sprites);
    void Show(const AnimationState& state);

private:
    struct Target {
        Handle<Node> Subject;
        TargetPose Shown;
        /// The node's scale without the clip's, and with it.
        Vec2 OwnScale;
        Vec2 WrittenScale;
    };

    static void Move(Target& target, const TargetPose& pose);
    void Dress(Target& target, const TargetPose& pose) const;

    const RigData* _clips = nullptr;
    const SpriteCatalog* _sprites = nullptr;
    std::vector<Target> _targets;
    std::vector<TargetPose> _pose;
};

} // namespace brackwold
