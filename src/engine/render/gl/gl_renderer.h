#pragma once

#include "base/math/rect.h"
#include "engine/render/gl/gl_textures.h"
#include "engine/render/picture.h"

#include <array>
#include <memory>
#include <span>

namespace brackwold {

class DrawList;
class GlProgram;
struct DrawBatch;
struct DrawVertex;
using DrawQuad = std::array<DrawVertex, 4>;

/// How many textures one draw call samples from.
enum class PageSampling {
    /// One where the rasteriser runs on the processor, all of a batch's elsewhere.
    AsTheDriverSuits,
    AllOfTheBatch,
    /// And plain sprites apart from the other kinds of shading.
    OneAtATime,
};

/// Paints draw lists with OpenGL ES 3. A context must be current for as long as the renderer lives.
class GlRenderer {
public:
    /// Throws `std::runtime_error` when the driver refuses the shader. Textures are kept within the budget where a
    /// frame allows.
    explicit GlRenderer(std::size_t textureBudget = TextureBudget::DefaultBytes,
                        PageSampling sampling = PageSampling::AsTheDriverSuits);
    ~GlRenderer();

    /// Paints into the bound framebuffer. The viewport is in pixels from its bottom-left corner; the rest turns black.
    void Render(const DrawList& list, const Rect& viewport);

    /// Paints into a picture of any size, leaving the window alone.
    Picture Capture(const DrawList& list, int width, int height);

    const TextureStats& Textures() const;
    /// What the last frame drew from.
    std::vector<TextureUse> FrameTextures() const;

private:
    void Upload(const DrawList& list);
    void DrawBatchOf(const DrawBatch& batch, std::span<const DrawQuad> quads, const Rect& viewport);
    void Draw(int firstQuad, int quadCount);

    bool _samplesOnePage = false;
    std::unique_ptr<GlProgram> _program;
    std::unique_ptr<GlTextures> _textures;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    std::size_t _indexedQuads = 0;
};

} // namespace brackwold
