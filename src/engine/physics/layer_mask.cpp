/*
 * Turns a set of layers into a plain list and back, the list in `EnumValues` order whatever order
 * the layers were added in.
 */
#include "engine/physics/layer_mask.h"

namespace brackwold {

std::vector<LayerHash> LayerMask::ToStored() const {
    std::vector<LayerHash> layers = EnumValues<LayerHash>();
    std::erase_if(layers, [this](LayerHash layer) { return !Contains(layer); });
    return layers;
}

LayerMask LayerMask::FromStored(const std::vector<LayerHash>& layers) {
    LayerMask mask;
    for (const LayerHash layer : layers)
        mask.Add(layer);
    return mask;
}

} // namespace brackwold
