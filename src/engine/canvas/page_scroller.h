#pragma once

#include "engine/canvas/scroll_view.h"

namespace brackwold {

/// The page that has come to the middle, and the one that was there before.
struct PageChange {
    int Centered = 0;
    int Previous = 0;
};

/// A scroll view that comes to rest with one page in its middle. The pages are the active children of the content,
/// usually a row; adding, hiding or reordering them needs no further call.
class PageScroller : public ScrollView {
public:
    PageScroller() : ScrollView(ScrollDirection::Horizontal) {}

    std::vector<Widget*> Pages() const;
    int PageCount() const { return static_cast<int>(Pages().size()); }
    /// The page that is nearest to the middle.
    int CenteredPage() const { return _centered; }
    /// An index beyond either end means that end.
    void GoToPage(int page, bool glides = true);

    /// How far a page is from the middle, in pages; negative before it. Effects read this whenever OnScrolled fires.
    float PageDistance(int page) const;

    Observable<PageChange> OnPageCentered() const { return _pageCentered; }
    /// A page was chosen, by letting go or by GoToPage, and the scroller sets out for it.
    Observable<int> OnPageSelecting() const { return _pageSelecting; }

    bool CatchesPress() const override { return false; }
    void OnDragBegin(const PointerEvent& pointer) override;
    void OnDragEnd(const PointerEvent& pointer) override;
    bool OnWheel(Vec2 notches) override;

protected:
    void Update() override;
    ScrollRange Range() const override;

private:
    /// The distance scrolled at which each page is in the middle.
    const std::vector<float>& Stops() const;
    void ShowPages();

    bool _snaps = true;
    /// The scale of pages that are a page or more from the middle.
    float _sideScale = 1;

    mutable std::vector<float> _stops;
    mutable std::uint32_t _stopsStamp = 0;
    /// The distance and the layout for which the pages were last shown.
    std::pair<float, std::uint32_t> _shown;
    bool _hasPlaced = false;
    int _centered = 0;
    int _selected = 0;
    /// The page chosen when the drag began.
    int _dragFrom = 0;
    Subject<PageChange> _pageCentered;
    Subject<int> _pageSelecting;

    COMPONENT(PageScroller, _snaps, _sideScale);
};

} // namespace brackwold
