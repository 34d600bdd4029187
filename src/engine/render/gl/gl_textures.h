#pragma once

#include "engine/render/gl/page_reading.h"
#include "engine/render/gl/texture_budget.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace brackwold {

class Texture;

/// A texture that a frame drew from, and what its copy costs.
struct TextureUse {
    const Texture* Page = nullptr;
    std::size_t Bytes = 0;
    /// So far, the first included.
    int Uploads = 0;
};

/// The scales, in pixels a texel, at which a frame draws a texture.
struct ScaleRange {
    float Smallest = 0;
    float Largest = 0;
};

/// The bytes of the driver's copy of a texture, with its mipmaps where it has them, from the given level on.
std::size_t CopyBytes(const Texture& texture, bool hasMipmaps, int firstLevel = 0);

/// The driver's copies of the textures that have been shown lately. Copies beyond the budget are released, the least
/// recently bound first, and made again when they are next bound. A copy gets mipmaps once a frame draws it small
/// enough to sample them, and leaves out its largest level while every frame draws it too small to sample that.
class GlTextures {
public:
    explicit GlTextures(std::size_t budgetBytes = TextureBudget::DefaultBytes);
    ~GlTextures();

    /// What is bound from now on belongs to a new frame, which draws the list of that number.
    void BeginFrame(std::uint64_t list = 0);
    /// Counts a texture as bound in this frame before it is, so that nothing releases its copy meanwhile, with the
    /// scales at which the frame draws it.
    void Keep(const Texture& texture, ScaleRange scales);
    /// Releases copies that have been idle for a while, while the copies are over the budget; given a list number,
    /// also every copy that the frame did not bind of those made for that list or later ones.
    void EndFrame(std::optional<std::uint64_t> releasesUnboundMadeFrom = std::nullopt);

    /// Reads the files of the pages kept so far whose copies are to be made anew, several at once, for the binds that
    /// follow.
    void ReadAhead();

    /// Makes or refreshes the copy first where needed, with the mipmaps that the frame's scale of it asks for. A page
    /// that cannot be read is logged once and shows black.
    void Bind(int slot, const Texture& texture);

    const TextureStats& Stats() const { return _budget.Stats(); }
    /// What the last frame drew from, in the order of first use. Valid until the next frame begins.
    std::vector<TextureUse> FrameUse() const;

private:
    void Release(const std::vector<std::uint32_t>& ids);
    void CountInFrame(const Texture& texture, ScaleRange scales);
    /// Whether the frame makes the texture's copy anew: it has none, or the frame draws it at a scale that the copy
    /// lacks the levels for.
    bool NeedsPixels(const Texture& texture) const;
    bool WantsMipmaps(const Texture& texture) const;
    /// 1 where the frame samples no more than the smaller levels of the texture.
    int FirstLevelFor(const Texture& texture) const;
    /// The shape of a copy's storage, fixed once it is made: its first level's size, its levels and its format.
    struct Shape {
        int Width = 0;
        int Height = 0;
        int Levels = 0;
        unsigned Format = 0;

        bool operator==(const Shape&) const = default;
    };

    struct Copy {
        unsigned Name = 0;
        std::uint32_t Revision = 0;
        bool HasMipmaps = false;
        int FirstLevel = 0;
        /// None until the first upload.
        Shape Storage;
    };

    /// Into the bound copy, with the mipmaps and from the level that it has.
    void Upload(const Texture& texture, Copy& copy);
    /// Gives the bound copy storage of the shape, as a texture of its own where it had storage of another shape.
    static void Reserve(Copy& copy, const Shape& shape);

    TextureBudget _budget;
    std::unordered_map<std::uint32_t, Copy> _copies;
    std::vector<const Texture*> _frameTextures;
    std::unordered_map<std::uint32_t, ReadPage> _readAhead;
    /// The scales at which the running frame draws each of its textures.
    std::unordered_map<std::uint32_t, ScaleRange> _frameScales;
};

} // namespace brackwold
