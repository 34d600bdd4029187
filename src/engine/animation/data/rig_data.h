#pragma once

#include "base/math/affine.h"
#include "engine/animation/data/clip.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace brackwold {

/// A joint. Every piece of a figure is drawn in place, so a bone is only the point about which its pieces move.
struct BoneData {
    std::string Name;
    /// Earlier in the list; none for the root.
    std::optional<int> Parent;
    /// At rest, in the figure's drawing pixels, with Y up.
    Vec2 Pivot;
    /// Where a follower's X axis points at rest, in degrees.
    float Angle = 0;
    /// An earlier bone that this one turns to keep facing.
    std::optional<int> AimsAt;
};

/// A place in the drawing order that shows one piece of a figure.
struct SlotData {
    std::string Name;
    int Bone = 0;
    /// What it shows unless told otherwise, or unless the figure has a piece with the slot's own name.
    std::string Piece;
    bool IsRightOfPair = false;

    /// The right one of a pair shows the pieces of the left one mirrored, unless they are named as its own.
    bool IsMirrored(std::string_view piece) const { return IsRightOfPair && piece.find("_right") == piece.npos; }
};

/// Lets an `Animator` change clips by a parameter.
struct Transition {
    /// Empty for any clip.
    std::string From;
    std::string To;
    std::string Parameter;
    bool WhenSet = true;
};

/// One file of assets/rigs; docs/content.md has the format. The targets of its clips are its bones and then its slots.
/// A file with no bones animates nodes instead, which `Nodes` names.
struct RigData {
    /// The name, among keyed pieces and sprites, for showing nothing.
    static constexpr std::string_view Nothing = "-";

    std::string Name;
    std::vector<BoneData> Bones;
    /// From back to front.
    std::vector<SlotData> Slots;
    std::vector<std::string> Nodes;
    /// One for each target.
    std::vector<TargetPose> Rest;
    std::vector<std::string> ShownNames;
    std::vector<Clip> Clips;
    std::vector<Transition> Transitions;
    /// How long one clip takes to fade into the next.
    float MixSeconds = 0.1f;

    const Clip* FindClip(std::string_view name) const;
    std::optional<int> FindBone(std::string_view name) const;
    std::optional<int> FindSlot(std::string_view name) const;

    /// For each bone, what carries its pieces from rest to this pose. `pins` is empty, or has for each bone the
    /// place where it is held, if it is.
    void PlaceBones(std::span<const TargetPose> pose, std::span<const std::optional<Vec2>> pins,
                    std::vector<Affine>& placements) const;
};

} // namespace brackwold
