#include "engine/physics/layer_matrix.h"

#include "base/collections/ordered_dictionary.h"
#include "base/records/serialization.h"
#include "engine/assets/assets.h"

namespace brackwold {

LayerMatrix::LayerMatrix(Assets& assets) {
    constexpr const char* File = "config/physics_layers.json";
    using Rows = OrderedDictionary<LayerHash, std::vector<LayerHash>>;
    for (const auto& [layer, others] : ParseRecord<Rows>(assets.Read(File), JsonFormat::Tuning(), File)) {
        for (const LayerHash other : others) {
            _rows.at(static_cast<std::size_t>(layer)).Add(other);
            _rows.at(static_cast<std::size_t>(other)).Add(layer);
        }
    }
}

} // namespace brackwold
