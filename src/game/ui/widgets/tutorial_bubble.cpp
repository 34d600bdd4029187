#include "game/ui/widgets/tutorial_bubble.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_inspection.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/widget.h"
#include "engine/input/screen.h"

#include <cmath>
#include <numbers>

namespace brackwold {

namespace {

/// In canvas units. The tail crosses the gap; the hint's frame stands a little outside the control.
constexpr float Gap = 48;
constexpr float ScreenMargin = 16;
constexpr float TailMargin = 56;
/// How far the tail's middle stands outside the bubble's edge: the tail sprite is 56 high and sticks out 39.
constexpr float TailOutside = 11;
/// A widget larger than this share of the screen is a ground or a sheet over it, not something to keep clear.
constexpr float LargestShare = 0.25f;
/// A text's backdrop no deeper than this many times the text is its plate, and is kept clear with it.
constexpr float PlateDepth = 3;

/// The tail is drawn pointing down; turned, it points back at the target.
float TailRotation(BubbleSide side) {
    switch (side) {
    case BubbleSide::Above: return 0;
    case BubbleSide::Below: return 180;
    case BubbleSide::Right: return -90;
    case BubbleSide::Left: return 90;
    }
    return 0;
}

Canvas* OutermostCanvas(Node& node) {
    Canvas* outermost = nullptr;
    for (Node* above = &node; above; above = above->Parent())
        if (auto* canvas = above->Get<Canvas>())
            outermost = canvas;
    return outermost;
}

} // namespace

void TutorialBubble::Awake() {
    _self = &Widget::Of(GetNode());
    if (Widget* target = _self->ParentWidget()) {
        _target = Handle<Widget>(*target);
        target->OnDestroyed().Subscribe([this] { GetNode().Destroy(); }).AddTo(Lifetime());
    }
    MoveToOutermostCanvas();
    _self->SetIgnoresLayout(true);
    _self->SetAnchor(std::nullopt);
    _self->SetAt(Vec2::Uniform(0.5f));
    _self->SetPivot(Vec2::Uniform(0.5f));
    _self->SetAlpha(0);
    _tail->SetAnchor(std::nullopt);
    _tail->SetMargin({});
    _tail->SetAt(Vec2::Uniform(0.5f));
}

void TutorialBubble::MoveToOutermostCanvas() {
    if (Canvas* canvas = OutermostCanvas(GetNode()); canvas && &canvas->GetNode() != GetNode().Parent())
        GetNode().SetParent(&canvas->GetNode());
}

bool TutorialBubble::IsShowing() const {
    return IsActive() && _target && _target->IsActive() && _self->Alpha() > 0;
}

Rect TutorialBubble::TargetRect() const {
    return IsShowing() ? _target->WorldRect() : Rect{};
}

Rect TutorialBubble::BubbleRect() const {
    return IsShowing() ? _self->WorldRect() : Rect{};
}

void TutorialBubble::LateUpdate() {
    // A pooled view is built away from any canvas and placed later: the bubble leaves it once it shows there.
    if (_target && GetNode().IsInside(_target->GetNode()))
        MoveToOutermostCanvas();
    const bool targetShown = _target && _target->IsActive();
    _self->SetAlpha(targetShown ? 1 : 0);
    if (!targetShown) {
        _placedSize = {};
        return;
    }
    const Rect target = _target->WorldRect();
    const Vec2 size = _self->WorldRect().Size();
    if (target != _placedFor || size != _placedSize)
        Place(target);

    // It floats upwards, which above its target is also away from it.
    const float lift = _range * (std::sin(_phase) + 1) / 2;
    _phase = std::fmod(_phase + UnscaledDeltaTime() * _speed, 2 * std::numbers::pi_v<float>);
    Node& parent = *GetNode().Parent();
    const Rect room = Widget::Of(parent).WorldRect();
    _self->SetOffset(parent.ToLocal(_place.Bubble.Center() + Vec2::Up() * lift) - parent.ToLocal(room.Center()));
}

void TutorialBubble::Place(const Rect& target) {
    const Rect screen = _canvases.GetScreen().CanvasBounds().Expanded(-ScreenMargin);
    const std::vector<Rect> shown = _keepsClear ? ShownBesides() : std::vector<Rect>{};
    _placedFor = target;
    _placedSize = _self->WorldRect().Size();
    _place =
        PlaceBubble(_placedSize, {.Screen = screen, .Target = target, .Gap = Gap, .Bob = _range, .KeepClear = shown});

    const Vec2 half = _self->Size() / 2;
    const bool isVertical = _place.Side == BubbleSide::Above || _place.Side == BubbleSide::Below;
    const float scale = _placedSize.X / std::max(_self->Size().X, 1.0f);
    const float along = (TailAlongEdge(_place, target, TailMargin) -
                         (isVertical ? _place.Bubble.Center().X : _place.Bubble.Center().Y)) /
                        scale;
    switch (_place.Side) {
    case BubbleSide::Above: _tail->SetOffset({along, -half.Y - TailOutside}); break;
    case BubbleSide::Below: _tail->SetOffset({along, half.Y + TailOutside}); break;
    case BubbleSide::Right: _tail->SetOffset({-half.X - TailOutside, along}); break;
    case BubbleSide::Left: _tail->SetOffset({half.X + TailOutside, along}); break;
    }
    _tail->GetNode().SetLocalRotation(TailRotation(_place.Side));
}

// What a player reads or taps elsewhere on the screen: texts and controls outside the target.
std::vector<Rect> TutorialBubble::ShownBesides() const {
    const Screen& screen = _canvases.GetScreen();
    const Rect bounds = screen.CanvasBounds();
    const float largest = bounds.Width() * bounds.Height() * LargestShare;
    const Node& target = _target->GetNode();
    std::vector<Rect> shown;
    for (const VisibleWidget& widget : ListVisibleWidgets(_canvases)) {
        const Node& node = widget.Source->GetNode();
        if ((!widget.IsControl && widget.Text.empty()) || node.IsInside(target) || target.IsInside(node) ||
            node.IsInside(GetNode()))
            continue;
        const Rect area{screen.ToCanvas(widget.Bounds.Min), screen.ToCanvas(widget.Bounds.Max)};
        if (area.Width() * area.Height() > largest)
            continue;
        shown.push_back(area);
        // A title's ribbon or a badge's plate is read with its text; a card that holds a line of text is not.
        const Widget* plate = widget.Text.empty() ? nullptr : widget.Source->ParentWidget();
        if (plate && dynamic_cast<const Image*>(plate) && !target.IsInside(plate->GetNode()) &&
            plate->WorldRect().Height() <= PlateDepth * area.Height() &&
            plate->WorldRect().Width() * plate->WorldRect().Height() <= largest)
            shown.push_back(plate->WorldRect());
    }
    return shown;
}

} // namespace brackwold
