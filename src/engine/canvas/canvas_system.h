#pragma once

#include "base/inject/inject.h"
#include "base/math/vec2.h"
#include "engine/canvas/pointer_router.h"
#include "engine/engine_system.h"

#include <vector>

namespace brackwold {

class Canvas;
class Input;
class Node;
class Screen;
class Widget;

/// Something that can be typed into.
class IKeyboardHandler {
public:
    virtual ~IKeyboardHandler() = default;

    /// Gets every event while it has the focus, before any control does.
    virtual void OnInput(const InputEvent& event) = 0;
    virtual void OnFocusLost() = 0;
};

/// Knows the active canvases: lays them out, finds what lies under a point and hands pointers to their controls.
class CanvasSystem : public EngineSystem {
public:
    void Add(Canvas& canvas) { _canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }

    /// The outermost canvases on the screen, from back to front.
    std::vector<Canvas*> ScreenCanvases() const;
    /// The foremost widget that stops a pointer at a point of canvas space, or null.
    Widget* HitTest(Vec2 point) const;
    const Screen& GetScreen() const { return _screen; }

    /// Null while nothing is being typed. A handler gives up the focus before it ends.
    IKeyboardHandler* KeyboardFocus() const { return _focus; }
    void SetKeyboardFocus(IKeyboardHandler* handler);

    void ReadInput() override;
    void Layout() override;

private:
    Input& _input = Inject();
    Screen& _screen = Inject();
    std::vector<Canvas*> _canvases;
    IKeyboardHandler* _focus = nullptr;
    PointerRouter _router{*this};
};

/// Where one canvas stops pointers, by HitTest's rule: at a point where it does, HitTest finds a widget of this canvas
/// unless a canvas in front of it stops the pointer first. The tree is read once, for any number of points, and which
/// widget stops a pointer is not sought. Lay the canvas out before, and read it again once it may have changed.
class PointerStops {
public:
    explicit PointerStops(const Canvas& canvas);

    bool At(Vec2 point) const;

private:
    /// A widget that stops pointers or keeps them from those inside it, which follow it up to End.
    struct Gate {
        const Widget* Source = nullptr;
        bool Stops = false;
        bool Clips = false;
        std::size_t End = 0;
    };

    void Add(const Node& node);

    /// In tree order.
    std::vector<Gate> _gates;
};

} // namespace brackwold
