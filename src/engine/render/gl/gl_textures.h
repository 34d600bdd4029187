#pragma once

#include "engine/render/gl/texture_budget.h"

#include <cstdint>
#include <unordered_map>

namespace brackwold {

class Texture;

/// The driver's copies of the textures that have been shown lately. Copies beyond the budget are released, the least
/// recently bound first, and made again when they are next bound.
class GlTextures {
public:
    explicit GlTextures(std::size_t budgetBytes = TextureBudget::DefaultBytes);
    ~GlTextures();

    /// What is bound from now on belongs to a new frame.
    void BeginFrame() { _budget.BeginFrame(); }
    /// Counts a texture as bound in this frame before it is, so that nothing releases its copy meanwhile.
    void Keep(const Texture& texture);
    /// Releases copies that have been idle for a while, while the copies are over the budget.
    void EndFrame();

    /// Makes or refreshes the copy first where needed. A page that cannot be read is logged once and shows black.
    void Bind(int slot, const Texture& texture);

    const TextureStats& Stats() const { return _budget.Stats(); }

private:
    void Release(const std::vector<std::uint32_t>& ids);

    struct Copy {
        unsigned Name = 0;
        std::uint32_t Revision = 0;
    };

    TextureBudget _budget;
    std::unordered_map<std::uint32_t, Copy> _copies;
};

} // namespace brackwold
