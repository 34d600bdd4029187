/*
 * Finds clips, bones and slots by name, and turns a pose into one placement for each bone.
 */
#include "engine/animation/data/rig_data.h"

#include <algorithm>

namespace brackwold {
namespace {

template <class Named>
std::optional<int> IndexOf(const std::vector<Named>& list, std::string_view name) {
    // Where names repeat, the first one wins.
    const auto found = std::ranges::find(list, name, &Named::Name);
    return found == list.end() ? std::nullopt : std::optional(static_cast<int>(found - list.begin()));
}

} // namespace

const Clip* RigData::FindClip(std::string_view name) const {
    const std::optional<int> index = IndexOf(Clips, name);
    return index ? &Clips[*index] : nullptr;
}

std::optional<int> RigData::FindBone(std::string_view name) const {
    return IndexOf(Bones, name);
}

std::optional<int> RigData::FindSlot(std::string_view name) const {
    return IndexOf(Slots, name);
}

void RigData::PlaceBones(std::span<const TargetPose> pose, std::span<const std::optional<Vec2>> pins,
                         std::vector<Affine>& placements) const {
    placements.resize(Bones.size());
    for (std::size_t index = 0; index < Bones.size(); ++index) {
        const BoneData& bone = Bones[index];
        const TargetPose& own = pose[index];
        // Parents, and the bones aimed at, must come earlier in `Bones`, because their placements
        // are read here in the same pass.
        const Affine parent = bone.Parent ? placements[*bone.Parent] : Affine{};

        Vec2 position = bone.Pivot + Vec2{own.X, own.Y};
        if (!pins.empty() && pins[index])
            position = parent.Inverse().ApplyToPoint(*pins[index]);
        float turn = own.Turn;
        if (bone.AimsAt) {
            const Vec2 rest = Bones[*bone.AimsAt].Pivot;
            const Vec2 target = parent.Inverse().ApplyToPoint(placements[*bone.AimsAt].ApplyToPoint(rest));
            // Adds the angle between the direction to the target at rest and the direction to it
            // now, both seen from the parent.
            turn += SignedAngle(rest - bone.Pivot, target - position);
        }

        Affine local = Affine::From(position, turn, {own.ScaleX, own.ScaleY});
        // Placements apply to points in rest coordinates, so the pivot must land on `position`.
        // With both at (10, 0) and a turn of 90 degrees, the origin becomes (10, -10), and the
        // turned pivot (0, 10) plus that is (10, 0).
        local.Origin -= local.ApplyToVector(bone.Pivot);
        placements[index] = parent * local;
    }
}

} // namespace brackwold
