#pragma once

#include "engine/physics/layer_mask.h"

#include <array>

namespace brackwold {

class Assets;

/// Which layers meet, and which are crowds, as config/physics_layers.json lists them. A pair that is listed one way
/// round holds both ways.
class LayerMatrix {
public:
    explicit LayerMatrix(Assets& assets);

    LayerMask MetBy(LayerHash layer) const { return _rows[static_cast<std::size_t>(layer)]; }

    /// The solid circles of a crowd keep apart by pressing on each other (see `CrowdPress`), and start no collisions
    /// between them. Anything else on the layer is as hard to them as on any other.
    bool IsCrowd(LayerHash layer) const { return _crowds.Contains(layer); }
    LayerMask Crowds() const { return _crowds; }

private:
    std::array<LayerMask, LayerCount> _rows;
    LayerMask _crowds;
};

} // namespace brackwold
