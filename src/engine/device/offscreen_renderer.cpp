#include "engine/device/offscreen_renderer.h"

#include "engine/device/gl_surface.h"
#include "engine/render/gl/gl_renderer.h"

namespace brackwold {

namespace {

GlRenderer& Offscreen() {
    struct Offscreen {
        GlSurface Surface{GlSurface::Kind::Offscreen};
        GlRenderer Renderer;
    };
    // Never destroyed: by the time statics end, the driver may have run its own exit handlers.
    static auto* const offscreen = new Offscreen;
    return offscreen->Renderer;
}

} // namespace

Picture RenderOffscreen(const DrawList& list, int width, int height) {
    return Offscreen().Capture(list, width, height);
}

const TextureStats& OffscreenTextures() {
    return Offscreen().Textures();
}

std::vector<TextureUse> OffscreenFrameTextures() {
    return Offscreen().FrameTextures();
}

} // namespace brackwold
