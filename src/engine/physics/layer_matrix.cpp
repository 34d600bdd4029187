/*
 * Fills one mask per layer from the physics_layers config, pairs first and crowds after, because
 * the check that a crowd meets itself reads the finished rows.
 */
#include "engine/physics/layer_matrix.h"

#include "base/collections/ordered_dictionary.h"
#include "base/json/data_error.h"
#include "base/records/record.h"
#include "engine/assets/config.h"

namespace brackwold {
namespace {

struct PhysicsLayers {
    OrderedDictionary<LayerHash, std::vector<LayerHash>> Meetings;
    std::vector<LayerHash> Crowds;
    RECORD(PhysicsLayers, Meetings, Crowds);
};

} // namespace

LayerMatrix::LayerMatrix(Assets& assets) {
    const auto& layers = LoadConfig<PhysicsLayers>(assets, "physics_layers");
    for (const auto& [layer, others] : layers.Meetings) {
        for (const LayerHash other : others) {
            // Both rows are set, so the matrix stays symmetric and a pair listed twice changes
            // nothing. `at` throws for a layer past the last row, which `MetBy` does not check.
            _rows.at(static_cast<std::size_t>(layer)).Add(other);
            _rows.at(static_cast<std::size_t>(other)).Add(layer);
        }
    }
    for (const LayerHash crowd : layers.Crowds) {
        if (!MetBy(crowd).Contains(crowd))
            throw DataError("physics_layers.json", "Crowds",
                            fmt::format("the crowd {} does not meet itself", EnumName(crowd)));
        _crowds.Add(crowd);
    }
}

} // namespace brackwold
