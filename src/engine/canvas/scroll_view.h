#pragma once

#include "base/reactive/subject.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/canvas/scroll_motion.h"
#include "engine/canvas/widget.h"

namespace brackwold {

NAMED_ENUM(ScrollDirection, Vertical, Horizontal);

/// A window onto its first child, the content: `<ScrollView grow="1"><Column name="rows" gap="16"/></ScrollView>`.
/// The widget itself is the viewport. It asks for all the room that its content takes, and scrolls when it gets less.
///
/// The distance scrolled is the content's offset (Y, or minus X), and setting either is the same.
class ScrollView : public Widget, public IDragHandler {
public:
    ScrollView() { SetClips(true); }

    /// Throws if it has no child.
    Widget& Content() const;
    bool IsVertical() const { return _direction == ScrollDirection::Vertical; }
    /// False while the content fits.
    bool CanScroll() const { return Range().Max > Range().Min; }

    /// Canvas units from the top, or from the left.
    float Scrolled() const;
    /// Stays within the range, and ends any coasting.
    void ScrollTo(float distance, bool glides = false);
    /// Brings the middle of a widget of the content to a share of the window, from 0 at its top or left to 1.
    void ScrollTo(const Widget& target, bool glides = false, float windowShare = 0.5f);

    /// From 0 at the bottom to 1 at the top, or from 0 on the left to 1. It passes the ends while it is stretched.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    /// The normalised position, once in each frame in which the content has moved or either has changed its size.
    Observable<float> OnScrolled() const { return _scrolled; }

    bool IsDragged() const { return _motion.IsDragged(); }
    /// A list that a lesson holds still ignores drags and the wheel, while its content stays tappable. Code can
    /// still scroll it.
    void SetScrollable(bool scrollable) {
        _scrollable = scrollable;
        if (!scrollable)
            StopMovement();
    }
    void StopMovement() { _motion.Stop(); }

    bool CatchesPress() const override;
    bool AcceptsDrag(Vec2 direction) const override;
    void OnDragBegin(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnDragEnd(const PointerEvent& pointer) override;
    bool OnWheel(Vec2 notches) override;

protected:
    explicit ScrollView(ScrollDirection direction) : _direction(direction) { SetClips(true); }

    void Update() override;
    void OnDisable() override { StopMovement(); }
    Anchor DefaultAlign() const override { return IsVertical() ? Anchor::FillTop : Anchor::FillLeft; }
    bool LetsChildrenOverflow() const override { return !IsVertical(); }

    virtual ScrollRange Range() const;
    /// The distance to scroll for ScrollTo's purpose, whether or not the range allows it.
    float DistanceFor(const Widget& target, float windowShare) const;
    const ScrollMotion& Motion() const { return _motion; }
    /// How far a movement of the content scrolls it.
    float Along(Vec2 movement) const { return IsVertical() ? movement.Y : -movement.X; }

private:
    void Place(float distance);

    ScrollDirection _direction = ScrollDirection::Vertical;
    /// Whether it can be pulled beyond its ends.
    bool _elastic = true;
    bool _inertia = true;
    bool _scrollable = true;

    ScrollMotion _motion;
    Vec2 _dragOrigin;
    /// The distance, the end of the range and the window, as last announced.
    std::array<float, 3> _announced{};
    Subject<float> _scrolled;

    COMPONENT(ScrollView, _direction, _elastic, _inertia);
};

extern template const ComponentType& ComponentTypeOf<ScrollView>();

} // namespace brackwold
