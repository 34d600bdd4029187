/*
 * Scrolls the first child by moving its offset, which is the only record of the distance. Drags,
 * the wheel and ScrollTo feed a ScrollMotion; Update steps it in each frame and writes the result
 * back through Place. Range is worked out anew at each use, so changes of size take effect without
 * being reported.
 */
#include "engine/canvas/scroll_view.h"

#include <stdexcept>

namespace brackwold {

namespace {

constexpr float WheelStep = 220;
/// A finger that lands on a list moving faster than this only stops it.
constexpr float CatchSpeed = 300;

} // namespace

Widget& ScrollView::Content() const {
    if (GetNode().ChildCount() == 0)
        throw std::logic_error(fmt::format("the scroll view {} has no content", GetNode().Path()));
    return Widget::Of(GetNode().Child(0));
}

float ScrollView::Scrolled() const {
    return Along(Content().Offset());
}

void ScrollView::ScrollTo(float distance, bool glides) {
    distance = Range().Clamp(distance);
    // A glide only sets the target, and Update does the moving. A view that is disabled or
    // inactive jumps there at once.
    if (glides && IsActiveAndEnabled()) {
        _motion.GlideTo(distance);
        return;
    }
    _motion.Stop();
    Place(distance);
}

void ScrollView::ScrollTo(const Widget& target, bool glides, float windowShare) {
    ScrollTo(DistanceFor(target, windowShare), glides);
}

float ScrollView::NormalizedPosition() const {
    const ScrollRange range = Range();
    // Content that fits counts as share 0, which is 1, the top, for a vertical view. With a range
    // of 400, a vertical view scrolled by 100 gives 1 - 0.25 = 0.75.
    const float share = range.Max > range.Min ? (Scrolled() - range.Min) / (range.Max - range.Min) : 0;
    return IsVertical() ? 1 - share : share;
}

void ScrollView::SetNormalizedPosition(float position) {
    const ScrollRange range = Range();
    ScrollTo(Lerp(range.Min, range.Max, IsVertical() ? 1 - position : position));
}

bool ScrollView::CatchesPress() const {
    return _scrollable && !IsDragged() && std::abs(_motion.Velocity()) > CatchSpeed && IsInteractableInHierarchy();
}

bool ScrollView::AcceptsDrag(Vec2 direction) const {
    // The larger part of the movement decides, and a tie goes to the vertical view. A refusal lets
    // a view of the other direction further up take the drag.
    return _scrollable && IsVertical() == (std::abs(direction.Y) >= std::abs(direction.X)) &&
           IsInteractableInHierarchy();
}

void ScrollView::OnDragBegin(const PointerEvent& pointer) {
    // Measuring from the press rather than from here includes the way to the drag threshold, so
    // the content catches up with the finger.
    _dragOrigin = GetNode().ToLocal(pointer.PressPosition);
    _motion.BeginDrag(Scrolled(), Range());
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
    Place(_motion.Drag(Along(GetNode().ToLocal(pointer.Position) - _dragOrigin), Range(), _elastic));
}

void ScrollView::OnDragEnd(const PointerEvent&) {
    _motion.EndDrag();
    // This drops the speed only. Content pulled past an end still springs back, as Step does that
    // from the position.
    if (!_inertia)
        _motion.Stop();
}

bool ScrollView::OnWheel(Vec2 notches) {
    // A view whose content fits passes the wheel on to one further up; one that is merely at its
    // end still uses it up.
    if (!_scrollable || !CanScroll() || !IsInteractableInHierarchy())
        return false;
    // Adding to a pending target lets quick notches sum up: two downwards from 0 aim at 440, even
    // if the content has hardly moved yet.
    ScrollTo(_motion.Target().value_or(Scrolled()) + (notches.X - notches.Y) * WheelStep, true);
    return true;
}

void ScrollView::Update() {
    const ScrollRange range = Range();
    Place(_motion.Step(Scrolled(), range, _elastic, UnscaledDeltaTime()));

    const std::array state{Scrolled(), range.Max, range.Window};
    if (std::exchange(_announced, state) != state)
        _scrolled.OnNext(NormalizedPosition());
}

ScrollRange ScrollView::Range() const {
    const Widget& content = Content();
    // Along turns a width negative for a horizontal view, hence the absolute values. A content of
    // 1000 with margins of 20 in a window of 600 scrolls by up to 420.
    const float window = std::abs(Along(ContentRect().Size()));
    const float length = std::abs(Along(content.Size() + content.Margin().Size()));
    return {0, std::max(length - window, 0.0f), window};
}

float ScrollView::DistanceFor(const Widget& target, float windowShare) const {
    // Going by the transforms in between keeps this right while the panel around is still scaled to nothing.
    Vec2 middle = target.LocalRect().Center();
    // Each turn takes the point from a node's space into its parent's, stopping in the space of
    // this view, where ContentRect lies.
    for (const Node* node = &target.GetNode(); node && node != &GetNode(); node = node->Parent())
        middle = Affine::From(node->LocalPosition(), node->LocalRotation(), node->LocalScale()).ApplyToPoint(middle);
    const Rect window = ContentRect();
    // Y grows upwards while the share counts from the top, hence 1 - windowShare. For a window
    // from 0 to 600, a share of 0.5 and a middle at -100, the content must move up by 300 + 100 =
    // 400 more.
    return Scrolled() + Along(window.Min + window.Size() * Vec2{windowShare, 1 - windowShare} - middle);
}

void ScrollView::Place(float distance) {
    if (distance != Scrolled())
        Content().SetOffset(IsVertical() ? Vec2{0, distance} : Vec2{-distance, 0});
}

template const ComponentType& ComponentTypeOf<ScrollView>();

} // namespace brackwold
