#pragma once

#include "engine/canvas/placement.h"
#include "engine/scene/component.h"

#include <vector>

namespace brackwold {

class Canvas;
class Screen;
class Widget;

/// Keeps the widget on its node clear of the screen's unsafe strips, by way of its margins. The adjuster of its canvas
/// finds it on waking.
class SafeAreaRectSettings : public Component {
public:
    /// Added to the edges as coordinates: positive values move each edge right or up.
    Insets ExtraPadding;
    bool AdjustTop = true;
    bool AdjustBottom = true;

    Widget& RectTransform() const;

    COMPONENT(SafeAreaRectSettings, ExtraPadding, AdjustTop, AdjustBottom);
};

/// Fits the canvas on its node to the screen: on one narrower than 9:16 the canvas keeps its width and gains height,
/// and its safe-area rectangles stay clear of notches.
class CanvasAdjuster : public Component {
public:
    float IncreaseFactor() const { return _increaseFactor; }
    float WidthIncreaseFactor() const { return _widthIncreaseFactor; }
    Canvas& GetCanvas() const { return *_canvas; }
    /// The node named "panel", if there is one. When it has a set width, the canvas is made to hold that.
    Widget* ContentRectTransform() const;

    void Update(bool force) { ResizeContent(AdjustCanvasReferenceResolution(force) || force); }
    void ForceUpdate() { Update(true); }
    /// True if it applied a resolution.
    bool AdjustCanvasReferenceResolution(bool force);
    void ResizeContent(bool force);
    /// From screen pixels to canvas units.
    float GetSafeHeight(float pixels) const;

protected:
    void Awake() override;
    void Update() override { Update(false); }

private:
    Screen& _screen = Inject();
    Canvas* _canvas = nullptr;
    IfPresent<Node> _panel;
    bool _adjustScale = true;

    std::vector<Handle<SafeAreaRectSettings>> _safeAreaAdjustableRects;
    Vec2 _originalSize;
    float _previousHeightIncreaseFactor = 0;
    float _previousTopSafeAreaHeight = 0;
    float _previousBottomSafeAreaHeight = 0;
    float _increaseFactor = 1;
    float _widthIncreaseFactor = 1;

    COMPONENT(CanvasAdjuster, _canvas, _panel, _adjustScale);
};

} // namespace brackwold
