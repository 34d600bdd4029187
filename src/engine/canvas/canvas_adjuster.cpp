/*
 * Fits a canvas to the screen, then its safe-area widgets to the canvas. The resolution goes
 * first, because the safe strips are converted to canvas units by its height. A newly applied
 * resolution also forces the margins to be redone, even if the strips have not moved.
 */
#include "engine/canvas/canvas_adjuster.h"

#include "engine/canvas/canvas.h"
#include "engine/input/screen_utility.h"

namespace brackwold {

namespace {

/// A factor or a strip that moved by less than this has not changed.
constexpr float ChangeThreshold = 0.01f;
/// The room, in canvas units, that must be left beside a panel of set width.
constexpr float PanelClearance = 100;

} // namespace

Widget& SafeAreaRectSettings::RectTransform() const {
    return Widget::Of(GetNode());
}

Widget* CanvasAdjuster::ContentRectTransform() const {
    return _panel ? &Widget::Of(*_panel) : nullptr;
}

void CanvasAdjuster::Awake() {
    // Each later fit starts from this size, not from the current one, so that factors do not pile
    // up.
    _originalSize = _canvas->IsInWorld() ? _canvas->Size() : _canvas->Resolution();
    for (SafeAreaRectSettings* settings : GetNode().GetAllInChildren<SafeAreaRectSettings>())
        _safeAreaAdjustableRects.emplace_back(settings);
    ForceUpdate();
}

bool CanvasAdjuster::AdjustCanvasReferenceResolution(bool force) {
    const float screenFactor = AspectRatioUtility::HeightIncreaseFactor(_screen);
    if (!_adjustScale || (!force && std::abs(screenFactor - _previousHeightIncreaseFactor) < ChangeThreshold))
        return false;

    const float aspect = AspectRatioUtility::AspectRatio(_screen);
    const std::optional<float> panelWidth = _panel ? ContentRectTransform()->FixedWidth() : std::nullopt;
    // For a panel 1100 wide, an original height of 2000 and an aspect of 0.5, the factor is 1200 /
    // 2000 / 0.5 = 1.2. The height becomes 2400 and the width 1200, which is the panel and its
    // clearance.
    const float factor = panelWidth ? (*panelWidth + PanelClearance) / _originalSize.Y / aspect : screenFactor;
    _previousHeightIncreaseFactor = factor;
    // A canvas never gets lower than its original height.
    _increaseFactor = std::max(factor, 1.0f);
    _widthIncreaseFactor = std::max(AspectRatioUtility::WidthIncreaseFactor(_screen), 1.0f);

    const float height = _originalSize.Y * _increaseFactor;
    // A world canvas needs its width set as well, where one on the screen derives it from the
    // height.
    if (_canvas->IsInWorld())
        _canvas->SetSize({height * aspect, height});
    else
        _canvas->SetResolution({_originalSize.X, height});
    return true;
}

void CanvasAdjuster::ResizeContent(bool force) {
    const float top = SafeAreaUtility::TopSafeAreaHeight(_screen);
    const float bottom = SafeAreaUtility::BottomSafeAreaHeight(_screen);
    if (!force && std::abs(top - _previousTopSafeAreaHeight) <= ChangeThreshold &&
        std::abs(bottom - _previousBottomSafeAreaHeight) <= ChangeThreshold)
        return;

    _previousTopSafeAreaHeight = top;
    _previousBottomSafeAreaHeight = bottom;
    for (const Handle<SafeAreaRectSettings>& settings : _safeAreaAdjustableRects) {
        if (!settings)
            continue;
        const Insets& extra = settings->ExtraPadding;
        // Margins count inwards while the extra padding counts right and up, hence the minus signs
        // at the top and right. With 10 on every side the rectangle moves by 10 both ways and
        // keeps its size.
        settings->RectTransform().SetMargin(
            {.Left = extra.Left,
             .Top = (settings->AdjustTop ? GetSafeHeight(top) : 0) - extra.Top,
             .Right = -extra.Right,
             .Bottom = (settings->AdjustBottom ? GetSafeHeight(bottom) : 0) + extra.Bottom});
    }
}

float CanvasAdjuster::GetSafeHeight(float pixels) const {
    // On a canvas 2400 units high and a screen of 1200 pixels, a strip of 60 pixels is 120 units.
    return _canvas->Resolution().Y * pixels / _screen.Size().Y;
}

} // namespace brackwold
