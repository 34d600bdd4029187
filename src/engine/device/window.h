#pragma once

#include "engine/device/device_services.h"
#include "engine/device/gl_surface.h"
#include "engine/device/letterbox.h"
#include "engine/render/gl/gl_renderer.h"

union SDL_Event;

namespace brackwold {

class DrawList;
class Input;
struct Sprite;

/// Shows the reason why the game cannot go on in a box of the desktop's, and waits until the player has read it. Does
/// nothing where there is no display, or no way to show one.
void ShowRefusal(const std::string& title, const std::string& reason);

/// The game's portrait window. It turns what the player does into Input, and shows draw lists.
class Window final : public IAppWindow {
public:
    /// Throws std::runtime_error, with one line for the player, when there is no display or no OpenGL ES 3.
    Window();

    /// Takes in all that happened since the last call, and keeps the screen's size true.
    void ReadEvents(Input& input, Screen& screen);

    /// Waits for the display's next refresh, where the driver can.
    void Present(const DrawList& list);

    bool IsCloseRequested() const { return _isCloseRequested; }
    bool IsMinimised() const;
    /// Holds off the screen saver.
    void KeepScreenAwake(bool keepsAwake);
    /// What the desktop shows for the game in its title bar and task list. Reads the sprite's page, so give it a
    /// sprite on a small one. Throws std::runtime_error when the page cannot be read.
    void SetIcon(const Sprite& sprite);

    /// False while another window has the focus, or this one is minimised.
    bool IsInForeground() const { return _hasFocus && !IsMinimised(); }

    void MoveToBackground() override;

    const TextureStats& Textures() const { return _renderer.Textures(); }

private:
    Letterbox MeasureLetterbox() const;
    void ReadWindowEvent(const SDL_Event& event, Input& input);

    GlSurface _surface{GlSurface::Kind::Window};
    GlRenderer _renderer;
    bool _hasFocus = true;
    bool _isCloseRequested = false;
};

} // namespace brackwold
