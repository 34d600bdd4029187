#pragma once

#include <cstdint>
#include <unordered_map>

namespace brackwold {

class Texture;

/// The driver's copies of the textures that have been shown so far.
class GlTextures {
public:
    ~GlTextures();

    /// Makes or refreshes the copy first where needed. A page that cannot be read is logged once and shows black.
    void Bind(int slot, const Texture& texture);

private:
    struct Copy {
        unsigned Name = 0;
        std::uint32_t Revision = 0;
    };

    std::unordered_map<std::uint32_t, Copy> _copies;
};

} // namespace brackwold
