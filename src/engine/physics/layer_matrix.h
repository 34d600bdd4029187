#pragma once

#include "engine/physics/layer_mask.h"

#include <array>

namespace brackwold {

class Assets;

/// Which layers meet, as config/physics_layers.json lists them. A pair that is listed one way round holds both ways.
class LayerMatrix {
public:
    explicit LayerMatrix(Assets& assets);

    LayerMask MetBy(LayerHash layer) const { return _rows[static_cast<std::size_t>(layer)]; }

private:
    std::array<LayerMask, LayerCount> _rows;
};

} // namespace brackwold
