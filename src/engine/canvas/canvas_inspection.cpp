/*
 * Works out what a player can see and tap on the screen's canvases. Visibility comes from walking
 * the node trees and cutting rectangles to the clips above them, while tap points are confirmed by
 * hit tests at a fixed grid of points. Listing the tap targets joins the two, with a cover test
 * between them that drops controls behind other canvases before any hit test is spent on them.
 */
#include "engine/canvas/canvas_inspection.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/page_scroller.h"

#include <algorithm>

namespace brackwold {

namespace {

/// Shares of a widget's width and height at which taps are tried, the likeliest first.
constexpr std::array Probes{0.5f, 0.25f, 0.75f, 0.1f, 0.9f, 0.02f, 0.98f};

Rect ToScreen(const Screen& screen, const Rect& area) {
    return {screen.FromCanvas(area.Min), screen.FromCanvas(area.Max)};
}

// The clip is passed by value, so a widget that narrows it does so for its own subtree and not for
// its siblings.
void Collect(const Screen& screen, const Node& node, Rect clip, int depth, std::vector<VisibleWidget>& visible) {
    Widget* widget = node.Get<Widget>();
    // Returning here leaves out the whole subtree, so a child need not look at the state of the
    // nodes above it.
    if (!node.IsActiveSelf() || (widget && widget->Alpha() <= 0))
        return;

    if (widget) {
        const Rect shown = widget->WorldRect().Intersection(clip);
        // A widget that is out of sight is not listed, but the walk goes on to its children, which
        // may stand beyond its rectangle.
        if (!shown.IsEmpty())
            visible.push_back({widget, depth, ToScreen(screen, shown), widget->IsEnabled() ? widget->ShownText() : "",
                               EnabledOn<IPointerHandler>(node) != nullptr, widget->IsInteractableInHierarchy(),
                               widget->IsOverflowing()});
        if (widget->Clips())
            clip = shown;
    }
    for (const Node* child : node.Children())
        Collect(screen, *child, clip, depth + 1, visible);
}

// Goes upwards from one widget where `Collect` goes down. The widget's own clip is not applied, as
// that cuts only its children. The result may be empty.
Rect ShownPart(const Screen& screen, const Widget& widget) {
    Rect shown = widget.WorldRect().Intersection(screen.CanvasBounds());
    for (const Widget* above = widget.ParentWidget(); above; above = above->ParentWidget())
        if (above->Clips())
            shown = shown.Intersection(above->WorldRect());
    return shown;
}

/// Looks over a widget for a point whose taps go to the control.
std::optional<Vec2> Probe(const CanvasSystem& canvases, const Widget& widget, const Component& control) {
    const Rect shown = ShownPart(canvases.GetScreen(), widget);
    if (!widget.IsActive() || shown.IsEmpty())
        return std::nullopt;
    for (const float y : Probes) {
        for (const float x : Probes) {
            // For a shown part from (100, 200) with a size of 80 by 40, the first point is the
            // middle, (140, 220), and the next is (120, 220). At most 49 points are tried.
            const Vec2 point = shown.Min + shown.Size() * Vec2{x, y};
            if (ControlOf(canvases.HitTest(point)) == &control)
                return canvases.GetScreen().FromCanvas(point);
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<VisibleWidget> ListVisibleWidgets(const CanvasSystem& canvases) {
    std::vector<VisibleWidget> visible;
    for (const Canvas* canvas : canvases.ScreenCanvases())
        Collect(canvases.GetScreen(), canvas->GetNode(), canvases.GetScreen().CanvasBounds(), 0, visible);
    return visible;
}

std::optional<Vec2> FindTapPoint(const CanvasSystem& canvases, const Node& node) {
    bool holdsControl = false;
    for (const Widget* widget : node.GetAllInChildren<Widget>()) {
        const Component* control = widget->IsActive() ? EnabledOn<IPointerHandler>(widget->GetNode()) : nullptr;
        if (!control)
            continue;
        const std::optional<Vec2> point = Probe(canvases, *widget, *control);
        // For the node's own control the answer is final, even when it is nothing. A control
        // further inside that cannot be reached only passes the search on to the next.
        if (point || &widget->GetNode() == &node)
            return point;
        holdsControl = true;
    }

    const Widget* widget = node.Get<Widget>();
    // The surrounding control is tried only if no active control was found inside. Otherwise a
    // panel whose buttons are all covered would be given a point that taps something else.
    const Component* around = holdsControl ? nullptr : ControlOf(widget);
    return around ? Probe(canvases, *widget, *around) : std::nullopt;
}

const Node* OutermostCanvas(const Node& node) {
    const Node* canvas = &node;
    // The walk does not stop at the first canvas but goes on to the root, so the last one found is
    // the outermost.
    for (const Node* above = &node; above; above = above->Parent())
        if (above->Get<Canvas>())
            canvas = above;
    return canvas;
}

CoverTest::CoverTest(const CanvasSystem& canvases)
    : _screen(canvases.GetScreen()), _canvases(canvases.ScreenCanvases()) {
    // `IsUncovered` reads rectangles without laying anything out, so the layout has to be current
    // before the first call.
    for (const Canvas* canvas : _canvases)
        canvas->RebuildLayout();
    _stops.resize(_canvases.size());
}

// The header only declares `PointerStops`, and `unique_ptr` needs the whole type to delete it, so
// the destructor is defined here.
CoverTest::~CoverTest() = default;

bool CoverTest::IsUncovered(const Widget& widget) const {
    const Node* own = OutermostCanvas(widget.GetNode());
    const auto at = std::ranges::find(_canvases, own, [](const Canvas* canvas) { return &canvas->GetNode(); });
    // A widget counts as uncovered if its outermost canvas is not among the screen's, or is the
    // foremost. The first test guards the second, since `at + 1` is not valid at the end.
    if (at == _canvases.end() || at + 1 == _canvases.end())
        return true;
    const auto firstInFront = static_cast<std::size_t>(at - _canvases.begin()) + 1;
    // Every entry in front must be filled before the points are tried, because the test below
    // dereferences each. For a widget on canvas 1 of 0 to 3, those are 2 and 3.
    for (std::size_t front = firstInFront; front < _canvases.size(); ++front)
        if (!_stops[front])
            _stops[front] = std::make_unique<PointerStops>(*_canvases[front]);
    const Rect shown = ShownPart(_screen, widget);
    for (const float y : Probes) {
        for (const float x : Probes) {
            const Vec2 point = shown.Min + shown.Size() * Vec2{x, y};
            const auto stopsThere = [&](const std::unique_ptr<PointerStops>& stops) { return stops->At(point); };
            // One point that no canvas in front stops is enough; a widget is covered only if all
            // the points are stopped.
            if (std::none_of(_stops.begin() + static_cast<std::ptrdiff_t>(firstInFront), _stops.end(), stopsThere))
                return true;
        }
    }
    return false;
}

bool TakesTaps(const Component& control) {
    const auto* widget = dynamic_cast<const Widget*>(&control);
    // A control that is not a widget has no interactable state to ask for, and counts as taking
    // taps.
    if (!widget || widget->IsInteractableInHierarchy())
        return true;
    const auto* button = dynamic_cast<const Button*>(&control);
    return button && button->AnswersRefusedClicks();
}

void ScrollIntoView(const Widget& widget) {
    // Goes from the innermost view outwards, so that nested views are each scrolled in turn.
    for (Widget* above = widget.ParentWidget(); above; above = above->ParentWidget()) {
        if (auto* view = dynamic_cast<ScrollView*>(above))
            view->ScrollTo(widget);
        // A page scroller would glide back to the page that it has selected.
        if (auto* pager = dynamic_cast<PageScroller*>(above))
            for (int page = 0; page < pager->PageCount(); ++page)
                if (widget.GetNode().IsInside(pager->Pages()[page]->GetNode()))
                    pager->GoToPage(page, false);
    }
}

std::vector<TapTarget> ListTapTargets(const CanvasSystem& canvases) {
    std::vector<TapTarget> targets;
    // No tap reaches a control where a panel in front covers all of it, and that is far quicker to tell than to try
    // a tap at each of its points.
    const CoverTest cover(canvases);
    for (const VisibleWidget& widget : ListVisibleWidgets(canvases)) {
        Node& node = widget.Source->GetNode();
        if (!widget.IsControl || !cover.IsUncovered(*widget.Source))
            continue;
        // A control may pass the cover test and still have no point that a tap reaches, for
        // instance behind a widget of its own canvas. It is then left out.
        if (const std::optional<Vec2> point = FindTapPoint(canvases, node))
            targets.push_back({&node, *point, widget.IsInteractable});
    }
    return targets;
}

} // namespace brackwold
