#pragma once

#include "engine/scene/layer_hash.h"

#include <cstdint>
#include <vector>

namespace brackwold {

/// Every layer's number is below this.
inline constexpr int LayerCount = 16;

/// A set of layers. In JSON it is a list of their names, in XML the names with spaces between.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(LayerHash layer) : _bits(static_cast<std::uint16_t>(1 << static_cast<int>(layer))) {}
    constexpr LayerMask(std::initializer_list<LayerHash> layers) {
        for (const LayerHash layer : layers)
            Add(layer);
    }

    constexpr void Add(LayerMask other) { _bits |= other._bits; }
    constexpr bool Contains(LayerHash layer) const { return (_bits & LayerMask(layer)._bits) != 0; }
    constexpr std::uint16_t Bits() const { return _bits; }
    constexpr bool operator==(const LayerMask&) const = default;

    std::vector<LayerHash> ToStored() const;
    static LayerMask FromStored(const std::vector<LayerHash>& layers);

private:
    std::uint16_t _bits = 0;
};

} // namespace brackwold
