#include "engine/device/gl_surface.h"

#include "engine/input/screen.h"

#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <fmt/format.h>

namespace brackwold {

namespace {

/// How much of the desktop's height a new window takes, leaving room for its title bar.
constexpr float DesktopShare = 0.9f;
constexpr Vec2 SmallestWindow = ReferenceResolution / 6;

Vec2 FirstWindowSize() {
    SDL_Rect desktop{};
    const bool isKnown = SDL_GetDisplayUsableBounds(0, &desktop) == 0;
    const float height = isKnown ? static_cast<float>(desktop.h) * DesktopShare : ReferenceResolution.Y / 2;
    return ReferenceResolution * std::min(height / ReferenceResolution.Y, 1.0f);
}

/// With no display SDL falls back on a driver that shows nothing, and the game would seem to hang.
bool FellBackOnNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

} // namespace

GlSurface::Video::Video(Kind kind) {
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
        // There can be no Wayland display then, and looking for one would print a complaint of its own.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("There is no display to open a window on ({})", SDL_GetError()));
    if (FellBackOnNoDisplay()) {
        SDL_Quit();
        throw std::runtime_error("There is no display to open a window on");
    }
}

GlSurface::Video::~Video() {
    SDL_Quit();
}

GlSurface::GlSurface(Kind kind)
    : _video(kind), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    // Hidden until it is set up: on X11 setting the smallest size puts the window back to the size it was made with,
    // which would undo a resize that the player (or a window manager) made while the context was still being created.
    const Vec2 size = FirstWindowSize();
    _window.reset(SDL_CreateWindow(
        "Brackwold", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(size.X), RoundToInt(size.Y),
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (_window) {
        SDL_SetWindowMinimumSize(Handle(), RoundToInt(SmallestWindow.X), RoundToInt(SmallestWindow.Y));
        _context.reset(SDL_GL_CreateContext(Handle()));
    }
    if (!_context)
        throw std::runtime_error(fmt::format("The graphics driver offers no OpenGL ES 3 ({})", SDL_GetError()));
    SDL_ShowWindow(Handle());
}

} // namespace brackwold
