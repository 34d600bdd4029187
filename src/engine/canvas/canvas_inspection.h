#pragma once

#include "base/math/rect.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brackwold {

class Canvas;
class CanvasSystem;
class Component;
class Node;
class PointerStops;
class Screen;
class Widget;

/// A widget of which a player can see something, unless another covers it.
struct VisibleWidget {
    Widget* Source = nullptr;
    /// 0 for a canvas.
    int Depth = 0;
    /// In screen pixels, cut to the screen and to the clips above it.
    Rect Bounds;
    std::string Text;
    bool IsControl = false;
    bool IsInteractable = true;
    bool IsOverflowing = false;
};

/// A control, and a screen point at which a tap reaches it.
struct TapTarget {
    Node* Control = nullptr;
    Vec2 ScreenPoint;
    bool IsInteractable = true;
};

/// In painting order.
std::vector<VisibleWidget> ListVisibleWidgets(const CanvasSystem& canvases);

/// A screen point at which a tap really reaches the node: the control on it, else one inside it, else the one that it
/// is a part of. Nothing if it is hidden, covered or scrolled away. The middle is preferred.
std::optional<Vec2> FindTapPoint(const CanvasSystem& canvases, const Node& node);

/// The outermost canvas above a node, or the node itself: a panel's, whose place among the screen's canvases is that
/// of all its widgets.
const Node* OutermostCanvas(const Node& node);

/// Tells what the panels in front leave to the player, for any number of widgets of one screen: the canvases are sorted
/// and laid out once, when it is made. Make another once the screen may have changed.
class CoverTest {
public:
    explicit CoverTest(const CanvasSystem& canvases);
    ~CoverTest();

    /// Whether a player can see or tap some of the widget: at some point of its shown part no canvas in front of its
    /// own stops a pointer, as a panel and its dimmed backdrop do over the screen beneath. A widget on the foremost
    /// canvas is never covered; one on a screen that a panel lies over is, wherever the panel's blocker reaches.
    bool IsUncovered(const Widget& widget) const;

private:
    const Screen& _screen;
    /// From back to front.
    std::vector<Canvas*> _canvases;
    /// Where each canvas stops pointers, read once it is first found in front of a widget's own.
    mutable std::vector<std::unique_ptr<PointerStops>> _stops;
};

/// Whether a tap on the control would do anything: it is interactable, or it is a button that answers a refused click
/// (as one that tells the player why it is grey does).
bool TakesTaps(const Component& control);

/// Scrolls each scroll view above a widget until the widget is in its middle, as a player looking for it would.
void ScrollIntoView(const Widget& widget);

/// Every control that a tap can reach now, in painting order.
std::vector<TapTarget> ListTapTargets(const CanvasSystem& canvases);

} // namespace brackwold
