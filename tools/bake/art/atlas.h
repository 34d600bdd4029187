#pragma once

#include "bake/art/bitmap.h"

#include <span>
#include <vector>

namespace brackwold {

/// Pages with pictures laid out on them. Each picture's edge texels are repeated outwards, so that filtering at a
/// tile's edge never picks up a neighbour.
struct Atlas {
    static constexpr int PageSize = 2048;
    static constexpr int Padding = 4;
    /// Changes whenever the same pictures would be laid out otherwise, so that pages baked before are made again.
    static constexpr int Layout = 2;

    struct Spot {
        int Page = 0;
        int X = 0;
        int Y = 0;
    };

    std::vector<Bitmap> Pages;
    /// The top-left corner of each picture, in the order given.
    std::vector<Spot> Spots;
};

/// Lays pictures out on pages no wider nor higher than `pageSize`, but where one picture needs more. Pictures of one
/// height keep their order, so neighbours in a file tend to share a page.
Atlas PackAtlas(std::span<const Bitmap* const> pictures, int pageSize = Atlas::PageSize);

} // namespace brackwold
