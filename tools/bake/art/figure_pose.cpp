/*
 * Reads a figure's rig and works out which pieces a pose shows, where and how opaque. The clip
 * changes a copy of the rest pose, the bones are placed from that, and the slots then pick their
 * pieces.
 */
#include "bake/art/figure_pose.h"

#include "bake/core/bake_error.h"
#include "engine/animation/data/rig_reader.h"

#include <algorithm>

namespace brackwold {

RigData ReadFigureRig(const FigureRecipe& figure, const BakeContext& context) {
    return ReadRig(figure.Rig, [&](const std::string& path) {
        const std::optional<std::string> text = ReadIfPresent(context.Root / "assets" / path);
        return text ? *text : throw BakeError(figure.Place, "there is no " + path);
    });
}

std::vector<PosedPiece> PoseFigure(const RigData& rig, const std::vector<std::string>& pieces, const Clip* clip,
                                   float time) {
    std::vector<TargetPose> pose = rig.Rest;
    if (clip)
        clip->Apply(time, pose);
    std::vector<Affine> placements;
    rig.PlaceBones(pose, {}, placements);

    const auto has = [&](const std::string& piece) { return std::ranges::count(pieces, piece) > 0; };
    std::vector<PosedPiece> posed;
    // The pose lists the bones first and then the slots, so this must advance for skipped slots
    // too.
    const TargetPose* slotPose = pose.data() + rig.Bones.size();
    for (const SlotData& slot : rig.Slots) {
        const TargetPose& own = *slotPose++;
        // Without a key, a piece named after the slot wins over the slot's default, if the figure
        // has it. A piece that the figure lacks is skipped below.
        const std::string& usual = has(slot.Name) ? slot.Name : slot.Piece;
        const std::string& piece = own.Show == TargetPose::Unkeyed ? usual : rig.ShownNames[static_cast<int>(own.Show)];
        if (!has(piece))
            continue;
        // Bones work with Y up, and drawings with Y down.
        const Affine placement = Affine::From({}, 0, {1, -1}) * placements[slot.Bone] *
                                 Affine::From({}, 0, {slot.IsMirrored(piece) ? -1.0f : 1.0f, -1});
        posed.push_back({piece, placement, own.Alpha});
    }
    return posed;
}

} // namespace brackwold
