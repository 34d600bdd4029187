#include "engine/canvas/page_scroller.h"

#include <algorithm>

namespace brackwold {

namespace {

constexpr float Middle = 0.5f;
/// A page nearer to its stop than this is on it.
constexpr float StopTolerance = 0.5f;

int NearestStop(std::span<const float> stops, float distance) {
    return static_cast<int>(std::ranges::min_element(stops, {}, [&](float stop) { return std::abs(stop - distance); }) -
                            stops.begin());
}

/// The index at which a distance would lie among the stops, with its fraction.
float PositionAmong(std::span<const float> stops, float distance) {
    if (stops.size() < 2)
        return 0;
    const auto next = std::upper_bound(stops.begin() + 1, stops.end() - 1, distance);
    const float pitch = std::max(*next - next[-1], 1.0f);
    return static_cast<float>(next - stops.begin()) - (*next - distance) / pitch;
}

} // namespace

std::vector<Widget*> PageScroller::Pages() const {
    std::vector<Widget*> pages;
    for (Node* child : Content().GetNode().Children())
        if (child->IsActiveSelf())
            pages.push_back(&Widget::Of(*child));
    return pages;
}

void PageScroller::GoToPage(int page, bool glides) {
    const std::vector<float>& stops = Stops();
    if (stops.empty())
        return;
    _selected = std::clamp(page, 0, static_cast<int>(stops.size()) - 1);
    const bool hadPlaced = std::exchange(_hasPlaced, true);
    ScrollTo(stops[_selected], glides && hadPlaced);
    _pageSelecting.OnNext(_selected);
    ShowPages();
}

float PageScroller::PageDistance(int page) const {
    return static_cast<float>(page) - PositionAmong(Stops(), Scrolled());
}

void PageScroller::OnDragBegin(const PointerEvent& pointer) {
    ScrollView::OnDragBegin(pointer);
    _dragFrom = _selected;
}

void PageScroller::OnDragEnd(const PointerEvent& pointer) {
    ScrollView::OnDragEnd(pointer);
    const std::vector<float>& stops = Stops();
    if (!_snaps || stops.empty())
        return;
    // However hard the flick, it carries no further than the next stop, and however long the drag, no further than
    // the page beside the one it set out from: a swipe across the screen turns one page.
    const float position = PositionAmong(stops, Scrolled());
    const int flung =
        std::clamp(NearestStop(stops, Motion().RestingPoint(Scrolled())), FloorToInt(position), CeilToInt(position));
    GoToPage(std::clamp(flung, _dragFrom - 1, _dragFrom + 1));
}

bool PageScroller::OnWheel(Vec2 notches) {
    if (!_snaps || !CanScroll() || !IsInteractableInHierarchy())
        return ScrollView::OnWheel(notches);
    if (notches.X != notches.Y)
        GoToPage(_selected + (notches.X > notches.Y ? 1 : -1));
    return true;
}

void PageScroller::Update() {
    // Pages may have come, gone or changed their size under a scroller at rest.
    if (const std::vector<float>& stops = Stops(); !stops.empty()) {
        _selected = std::min(_snaps ? _selected : _centered, static_cast<int>(stops.size()) - 1);
        const bool isAstray = std::abs(Motion().Target().value_or(Scrolled()) - stops[_selected]) > StopTolerance;
        if (const bool hadPlaced = std::exchange(_hasPlaced, true); !hadPlaced || (_snaps && isAstray && !IsDragged()))
            ScrollTo(stops[_selected], hadPlaced);
    }
    ScrollView::Update();
    ShowPages();
}

ScrollRange PageScroller::Range() const {
    const ScrollRange whole = ScrollView::Range();
    return Stops().empty() ? whole : ScrollRange{Stops().front(), Stops().back(), whole.Window};
}

const std::vector<float>& PageScroller::Stops() const {
    RebuildLayout();
    if (std::exchange(_stopsStamp, LayoutStamp()) != LayoutStamp()) {
        _stops.clear();
        for (const Widget* page : Pages())
            _stops.push_back(DistanceFor(*page, Middle));
    }
    return _stops;
}

void PageScroller::ShowPages() {
    const std::vector<float>& stops = Stops();
    const std::pair state{Scrolled(), LayoutStamp()};
    if (stops.empty() || std::exchange(_shown, state) == state)
        return;
    if (_sideScale != 1) {
        float pagesAway = -PositionAmong(stops, Scrolled());
        for (Widget* page : Pages())
            page->SetLocalScale(Lerp(1.0f, _sideScale, std::abs(pagesAway++)));
    }
    if (const int centered = NearestStop(stops, Scrolled()); centered != _centered)
        _pageCentered.OnNext({centered, std::exchange(_centered, centered)});
}

} // namespace brackwold
