#pragma once

#include "bake/art/rasteriser.h"
#include "base/math/affine.h"

#include <string>
#include <vector>

namespace brackwold {

/// One labelled picture, made of sprites that are placed in drawing pixels.
struct SheetCell {
    struct Layer {
        Raster* Picture = nullptr;
        Affine Placement;
        float Opacity = 1;
    };

    std::string Label;
    std::vector<Layer> Layers;
    /// The part of the drawing that the cell shows.
    ArtBox View;
};

/// Lays cells out in rows. Each is `cellSize` pixels square, on a ground of 0xRRGGBB.
Bitmap DrawContactSheet(const std::vector<SheetCell>& cells, int columns, int cellSize, std::uint32_t ground);

} // namespace brackwold
