#include "engine/device/offscreen_renderer.h"

#include "engine/device/gl_surface.h"
#include "engine/render/gl/gl_renderer.h"

namespace brackwold {

Picture RenderOffscreen(const DrawList& list, int width, int height) {
    struct Offscreen {
        GlSurface Surface{GlSurface::Kind::Offscreen};
        GlRenderer Renderer;
    };
    // Never destroyed: by the time statics end, the driver may have run its own exit handlers.
    static auto* const offscreen = new Offscreen;
    return offscreen->Renderer.Capture(list, width, height);
}

} // namespace brackwold
