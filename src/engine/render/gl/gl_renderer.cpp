#include "engine/render/gl/gl_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <string_view>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <GLES3/gl3.h>

namespace brackwold {

namespace {

constexpr std::array<GLuint, 6> QuadIndices{0, 1, 2, 0, 2, 3};

/// A page's decoded pixels, and the driver's copy with its mipmaps, are blocks of megabytes that come and go as pages
/// are released and uploaded again. Once glibc has freed one such block it serves the next from its heap, whose holes
/// it keeps: under a texture churn the resident memory rose by some 4 MB a game minute while the copies stayed within
/// their budget. A fixed threshold keeps blocks this large in mappings of their own, which go back when freed.
constexpr int OwnMappingBytes = 1 << 20;

void KeepLargeBlocksInOwnMappings() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, OwnMappingBytes);
#endif
}

/// What a screen was, and what reading its pages took, is many small blocks that glibc keeps the holes of inside its
/// heap: in an hour of random play the heap held 11-17 MB more than it used. A frame that made copies of pages or
/// released another screen's gives the free pages back; the frames between make few holes.
void GiveFreePagesBack() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

/// OpenGL takes offsets into a bound buffer as pointers.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void DescribeVertex() {
    GLuint location = 0;
    const auto add = [&](std::size_t offset, GLenum type, bool normalized) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, 4, type, normalized, sizeof(DrawVertex), BufferOffset(offset));
    };
    add(offsetof(DrawVertex, Position), GL_FLOAT, false);
    add(offsetof(DrawVertex, Tint), GL_UNSIGNED_BYTE, true);
    add(offsetof(DrawVertex, Accent), GL_UNSIGNED_BYTE, true);
    add(offsetof(DrawVertex, Parameters), GL_UNSIGNED_SHORT, true);
    add(offsetof(DrawVertex, Slot), GL_UNSIGNED_BYTE, false);
}

void SetPixelBox(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& pixels) {
    const int left = RoundToInt(pixels.Min.X);
    const int bottom = RoundToInt(pixels.Min.Y);
    set(left, bottom, std::max(RoundToInt(pixels.Max.X) - left, 0), std::max(RoundToInt(pixels.Max.Y) - bottom, 0));
}

/// Calls `visit(slot, texture)` for each texture that a batch samples.
template <class Visit>
void ForEachTexture(const DrawBatch& batch, Visit visit) {
    for (int slot = 0; slot < batch.TextureCount; ++slot)
        visit(slot, *batch.Textures[slot]);
    if (const Sprite* mask = batch.State.Mask.Shape)
        visit(GlProgram::MaskSlot, *mask->Page);
}

/// A rasteriser on the processor runs every branch of the shader for every pixel, taken or not: a batch of eight
/// pages sampled all eight of them in each pixel, and the main screen took 0.36 s a frame in the window against 0.10 s
/// drawn one page at a time, in some ten times the draw calls. The other kinds' branches cost a plain sprite so too:
/// with a variant for plain sprites the main screen's rasteriser threads worked 0.66 of the time a frame.
bool RasterisesInSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return renderer.find("llvmpipe") != std::string_view::npos || renderer.find("softpipe") != std::string_view::npos ||
           renderer.find("SwiftShader") != std::string_view::npos;
}

/// The smallest and the largest scale, in pixels a texel, at which the batch draws from each of its slots.
std::array<ScaleRange, DrawBatch::MaxTextures> ScalesOf(const DrawBatch& batch, std::span<const DrawQuad> quads,
                                                        const Rect& viewport) {
    constexpr float Unscaled = std::numeric_limits<float>::infinity();
    std::array<ScaleRange, DrawBatch::MaxTextures> scales;
    scales.fill({Unscaled, 0});
    const Vec2 pixelsPerUnit{viewport.Width() / batch.State.View.Width(),
                             viewport.Height() / batch.State.View.Height()};
    for (const DrawQuad& quad : quads.subspan(batch.FirstQuad, batch.QuadCount)) {
        const int slot = quad[0].Slot;
        if (slot == DrawVertex::NoTexture)
            continue;
        const Vec2 texels{static_cast<float>(batch.Textures[slot]->Width()),
                          static_cast<float>(batch.Textures[slot]->Height())};
        // Along each edge from the first corner; an edge that spans no texels is stretched, however large.
        const auto along = [&](int corner) {
            const float across = ((quad[corner].Uv - quad[0].Uv) * texels).Length();
            return across > 0 ? ((quad[corner].Position - quad[0].Position) * pixelsPerUnit).Length() / across
                              : Unscaled;
        };
        // By value: minmax of two arguments would hold references to the temporaries.
        const auto [smaller, larger] = std::minmax({along(1), along(3)});
        scales[slot].Smallest = std::min(scales[slot].Smallest, smaller);
        scales[slot].Largest = std::max(scales[slot].Largest, larger);
    }
    return scales;
}

void Clear(Color color) {
    glClearColor(color.R, color.G, color.B, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

GlRenderer::GlRenderer(std::size_t textureBudget, PageSampling sampling)
    : _samplesOnePage(sampling == PageSampling::OneAtATime ||
                      (sampling == PageSampling::AsTheDriverSuits && RasterisesInSoftware())),
      _program(std::make_unique<GlProgram>(_samplesOnePage)),
      _textures(std::make_unique<GlTextures>(textureBudget)) {
    KeepLargeBlocksInOwnMappings();
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    DescribeVertex();
}

GlRenderer::~GlRenderer() {
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

void GlRenderer::Render(const DrawList& list, const Rect& viewport) {
    // All of the frame's textures first, so that making room for one never releases another that a later batch needs.
    const int uploadsBefore = _textures->Stats().Uploads;
    _textures->BeginFrame(list.Number());
    for (const DrawBatch& batch : list.Batches()) {
        if (batch.State.Clip.IsEmpty())
            continue;
        const std::array<ScaleRange, DrawBatch::MaxTextures> scales = ScalesOf(batch, list.Quads(), viewport);
        for (int slot = 0; slot < batch.TextureCount; ++slot)
            _textures->Keep(*batch.Textures[slot], scales[slot]);
        // A mask is stretched over its area, and sampled at any scale.
        if (const Sprite* mask = batch.State.Mask.Shape)
            _textures->Keep(*mask->Page, {0, std::numeric_limits<float>::infinity()});
    }
    _textures->ReadAhead();
    glDisable(GL_SCISSOR_TEST);
    Clear(Color::Black());
    glEnable(GL_SCISSOR_TEST);
    SetPixelBox(glViewport, viewport);
    SetPixelBox(glScissor, viewport);
    Clear(list.Background());

    // Colours are premultiplied, so a quad with no alpha adds light: one blend function serves all.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Upload(list);
    for (const DrawBatch& batch : list.Batches())
        DrawBatchOf(batch, list.Quads(), viewport);
    glDisable(GL_SCISSOR_TEST);
    _textures->EndFrame(list.ReleasesTexturesMadeFrom());
    if (list.ReleasesTexturesMadeFrom() || _textures->Stats().Uploads != uploadsBefore)
        GiveFreePagesBack();
}

Picture GlRenderer::Capture(const DrawList& list, int width, int height) {
    GLuint framebuffer = 0;
    GLuint storage = 0;
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &storage);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);

    Render(list, {{}, {static_cast<float>(width), static_cast<float>(height)}});

    const std::size_t rowLength = static_cast<std::size_t>(width) * 4;
    Picture picture{width, height, std::vector<std::uint8_t>(rowLength * height)};
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
    const auto row = [&](int index) { return picture.Pixels.data() + index * rowLength; };
    for (int top = 0; top < height / 2; ++top)
        std::swap_ranges(row(top), row(top + 1), row(height - 1 - top));

    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &storage);
    return picture;
}

const TextureStats& GlRenderer::Textures() const {
    return _textures->Stats();
}

std::vector<TextureUse> GlRenderer::FrameTextures() const {
    return _textures->FrameUse();
}

void GlRenderer::Upload(const DrawList& list) {
    const std::span<const DrawQuad> quads = list.Quads();
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, quads.size_bytes(), quads.data(), GL_STREAM_DRAW);
    if (quads.size() <= _indexedQuads)
        return;

    _indexedQuads = std::bit_ceil(quads.size());
    std::vector<GLuint> indices;
    indices.reserve(_indexedQuads * QuadIndices.size());
    for (GLuint quad = 0; quad < _indexedQuads; ++quad) {
        for (const GLuint corner : QuadIndices)
            indices.push_back(quad * 4 + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

void GlRenderer::DrawBatchOf(const DrawBatch& batch, std::span<const DrawQuad> quads, const Rect& viewport) {
    const DrawState& state = batch.State;
    if (state.Clip.IsEmpty())
        return;
    const Vec2 pixelsPerUnit{viewport.Width() / state.View.Width(), viewport.Height() / state.View.Height()};
    const auto toPixels = [&](Vec2 point) { return viewport.Min + (point - state.View.Min) * pixelsPerUnit; };
    SetPixelBox(glScissor, {toPixels(state.Clip.Min), toPixels(state.Clip.Max)});

    ForEachTexture(batch, [&](int slot, const Texture& texture) { _textures->Bind(slot, texture); });
    if (!_samplesOnePage) {
        _program->Use(batch);
        Draw(batch.FirstQuad, batch.QuadCount);
        return;
    }
    // Runs of quads that sample one slot, in their order; quads that sample none join the run that they are in. A run
    // of plain sprites has a variant of its own.
    const std::span<const DrawQuad> own = quads.subspan(batch.FirstQuad, batch.QuadCount);
    int runStart = 0;
    int runSlot = DrawVertex::NoTexture;
    bool isPlain = true;
    const auto drawRun = [&](int end) {
        if (end == runStart)
            return;
        _program->UseOnly(batch, runSlot == DrawVertex::NoTexture ? 0 : runSlot, isPlain);
        Draw(batch.FirstQuad + runStart, end - runStart);
        runStart = end;
        isPlain = true;
    };
    for (int index = 0; index < batch.QuadCount; ++index) {
        const int slot = own[index][0].Slot;
        if (slot != DrawVertex::NoTexture && slot != runSlot) {
            if (runSlot != DrawVertex::NoTexture)
                drawRun(index);
            runSlot = slot;
        }
        isPlain = isPlain && own[index][0].Kind == Shading::Sprite;
    }
    drawRun(batch.QuadCount);
}

void GlRenderer::Draw(int firstQuad, int quadCount) {
    glDrawElements(GL_TRIANGLES, quadCount * QuadIndices.size(), GL_UNSIGNED_INT,
                   BufferOffset(firstQuad * sizeof(QuadIndices)));
}

} // namespace brackwold
