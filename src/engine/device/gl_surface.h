#pragma once

#include <memory>

struct SDL_Window;

namespace brackwold {

/// A system window whose OpenGL ES 3 context is current. Only one exists at a time.
class GlSurface {
public:
    /// An offscreen surface needs no display.
    enum class Kind { Window, Offscreen };

    /// Throws std::runtime_error, with one line for the player, when there is no display or no OpenGL ES 3.
    explicit GlSurface(Kind kind);

    SDL_Window* Handle() const { return _window.get(); }

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

} // namespace brackwold
