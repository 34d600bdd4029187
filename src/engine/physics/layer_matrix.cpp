#include "engine/physics/layer_matrix.h"

#include "base/collections/ordered_dictionary.h"
#include "engine/assets/config.h"

namespace brackwold {

LayerMatrix::LayerMatrix(Assets& assets) {
    using Rows = OrderedDictionary<LayerHash, std::vector<LayerHash>>;
    for (const auto& [layer, others] : LoadConfig<Rows>(assets, "physics_layers")) {
        for (const LayerHash other : others) {
            _rows.at(static_cast<std::size_t>(layer)).Add(other);
            _rows.at(static_cast<std::size_t>(other)).Add(layer);
        }
    }
}

} // namespace brackwold
