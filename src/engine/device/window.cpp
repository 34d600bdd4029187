/*
 * Joins an SDL window to the engine: its events become key, pointer and text calls on the input,
 * and draw lists are rendered into the letterboxed viewport and swapped to the display. The
 * letterbox is measured afresh for reading and for drawing, so a resized window needs no event of
 * its own. Close and focus events only set flags here, apart from the input that a lost focus
 * cancels.
 */
#include "engine/device/window.h"

#include "base/math/scalar.h"
#include "engine/input/input.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

#include <cstdlib>
#include <optional>

#include <SDL.h>

namespace brackwold {

namespace {

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    // The back button of an Android device arrives as its own key code and acts as Escape.
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_TAB: return Key::Tab;
    case SDLK_SPACE: return Key::Space;
    case SDLK_F1: return Key::F1;
    case SDLK_F2: return Key::F2;
    default: return std::nullopt;
    }
}

void ReadKey(const SDL_KeyboardEvent& event, Input& input) {
    const bool isPressed = event.state == SDL_PRESSED;
    // A held key makes SDL repeat its key-down event, and each repeat is passed on as a further
    // press. A key without a mapping is ignored, unless it is Ctrl+V while text is wanted, which
    // pastes.
    if (const std::optional<Key> key = KeyOf(event.keysym.sym)) {
        isPressed ? input.PressKey(*key) : input.ReleaseKey(*key);
    } else if (isPressed && input.WantsText() && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        // SDL hands over an allocated copy, which must go back through SDL_free.
        char* const pasted = SDL_GetClipboardText();
        input.TypeText(pasted);
        SDL_free(pasted);
    }
}

Vec2 ToVec2(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

void ReadInputEvent(const SDL_Event& event, const Letterbox& letterbox, Input& input) {
    // SDL gives the mouse in window coordinates but a finger as fractions of the window from 0 to
    // 1, hence two conversions into the letterbox.
    const auto mouse = [&](int x, int y) { return letterbox.FromWindowPoint(ToVec2(x, y)); };
    const auto finger = [&] { return letterbox.FromWindowFraction({event.tfinger.x, event.tfinger.y}); };
    // Finger ids start just after the mouse's, so finger 0 becomes MouseId + 1 and a touch is not
    // taken for the mouse. The cast keeps the low 16 bits of SDL's wider id.
    const auto fingerId = [&] { return Input::MouseId + 1 + static_cast<std::uint16_t>(event.tfinger.fingerId); };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.PressPointer(mouse(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.ReleasePointer(mouse(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION: input.MovePointer(mouse(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL:
        // The precise amounts keep the fractions of a wheel step that smooth scrolling produces.
        input.TurnWheel(mouse(event.wheel.mouseX, event.wheel.mouseY), {event.wheel.preciseX, event.wheel.preciseY});
        break;
    case SDL_FINGERDOWN: input.PressPointer(finger(), fingerId()); break;
    case SDL_FINGERMOTION: input.MovePointer(finger(), fingerId()); break;
    case SDL_FINGERUP: input.ReleasePointer(finger(), fingerId()); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: ReadKey(event.key, input); break;
    case SDL_TEXTINPUT: input.TypeText(event.text.text); break;
    default: break;
    }
}

} // namespace

Window::Window() {
    // Makes each swap wait for the display's refresh. SDL applies this to the current GL context,
    // so one must exist by now.
    SDL_GL_SetSwapInterval(1);
}

void Window::ReadEvents(Input& input, Screen& screen) {
    // Switches only when the wish and SDL's state differ, as starting text input can bring up an
    // on-screen keyboard.
    if (input.WantsText() != (SDL_IsTextInputActive() == SDL_TRUE))
        input.WantsText() ? SDL_StartTextInput() : SDL_StopTextInput();
    // Pumping first lets a resize that is already waiting take effect before the window is
    // measured. Every event of this call is then placed with the same letterbox, which also gives
    // the screen its size.
    SDL_PumpEvents();
    const Letterbox letterbox = MeasureLetterbox();
    screen.Resize(letterbox.Viewport().Size());
    for (SDL_Event event; SDL_PollEvent(&event);) {
        ReadWindowEvent(event, input);
        ReadInputEvent(event, letterbox, input);
    }
}

void Window::ReadWindowEvent(const SDL_Event& event, Input& input) {
    if (event.type == SDL_QUIT) {
        _isCloseRequested = true;
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        _hasFocus = true;
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        _hasFocus = false;
        // A key or button let go while another window has the focus may never be reported here,
        // and would otherwise stay pressed.
        input.CancelAll();
    }
}

void Window::Present(const DrawList& list) {
    _renderer.Render(list, MeasureLetterbox().Viewport());
    SDL_GL_SwapWindow(_surface.Handle());
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(_surface.Handle()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::MoveToBackground() {
    SDL_MinimizeWindow(_surface.Handle());
}

Letterbox Window::MeasureLetterbox() const {
    // On a dense display the two sizes differ: a window of 800 x 600 points may have 1600 x 1200
    // pixels. Mouse events count in points and GL draws in pixels, so the letterbox needs both.
    SDL_Point points{};
    SDL_Point pixels{};
    SDL_GetWindowSize(_surface.Handle(), &points.x, &points.y);
    SDL_GL_GetDrawableSize(_surface.Handle(), &pixels.x, &pixels.y);
    return {ToVec2(points.x, points.y), ToVec2(pixels.x, pixels.y)};
}

void Window::KeepScreenAwake(bool keepsAwake) {
    if (keepsAwake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void Window::SetIcon(const Sprite& sprite) {
    Picture page = Picture::LoadPng(sprite.Page->File());
    // A sprite's texture coordinates put its bottom-left corner at Min, with rows counted from the page's top.
    const auto pixels = [](float fraction, int length) { return RoundToInt(fraction * static_cast<float>(length)); };
    // On a page of 256 x 128, Min (0.25, 0.5) and Max (0.5, 0.25) give left 64, top 32, width 128
    // - 64 = 64 and height 64 - 32 = 32.
    const int left = pixels(sprite.Uv.Min.X, page.Width);
    const int top = pixels(sprite.Uv.Max.Y, page.Height);
    const int width = pixels(sprite.Uv.Max.X, page.Width) - left;
    const int height = pixels(sprite.Uv.Min.Y, page.Height) - top;
    // The pitch is that of the whole page, not of the sprite, so that SDL steps from one row of
    // the sprite to the next. In the example it is 1024 bytes, and the first pixel lies at 32 *
    // 1024 + 64 * 4 = 33024.
    const int pitch = page.Width * 4;
    // SDL reads the pixels in place and keeps a copy of its own once the icon is set.
    std::uint8_t* const first =
        page.Pixels.data() + static_cast<std::ptrdiff_t>(top) * pitch + static_cast<std::ptrdiff_t>(left) * 4;
    SDL_Surface* const icon =
        SDL_CreateRGBSurfaceWithFormatFrom(first, width, height, 32, pitch, SDL_PIXELFORMAT_RGBA32);
    if (!icon)
        return;
    SDL_SetWindowIcon(_surface.Handle(), icon);
    SDL_FreeSurface(icon);
}

void ShowRefusal(const std::string& title, const std::string& reason) {
    // With neither variable set there is no X11 or Wayland display to show a box on, and the call
    // does nothing. The box has no parent, so it needs no window of ours.
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"))
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), reason.c_str(), nullptr);
}

} // namespace brackwold
