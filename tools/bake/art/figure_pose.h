#pragma once

#include "bake/art/art_plan.h"
#include "bake/core/bake_context.h"
#include "base/math/affine.h"
#include "engine/animation/data/rig_data.h"

#include <map>

namespace brackwold {

/// A piece of a figure as a pose shows it. The placement carries the piece's drawing, in the figure's drawing pixels
/// with Y down, to where the pose puts it.
struct PosedPiece {
    std::string Piece;
    Affine Placement;
    float Alpha = 1;
};

/// The rig that a figure names, from assets/rigs.
RigData ReadFigureRig(const FigureRecipe& figure, const BakeContext& context);

/// The pieces that the figure has, from back to front, at a share of a clip's length; at rest without a clip.
std::vector<PosedPiece> PoseFigure(const RigData& rig, const std::vector<std::string>& pieces, const Clip* clip,
                                   float time);

} // namespace brackwold
