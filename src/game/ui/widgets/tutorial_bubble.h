#pragma once

#include "base/lifetime/handle.h"
#include "base/math/rect.h"
#include "engine/scene/component.h"
#include "game/ui/widgets/bubble_placement.h"

namespace brackwold {

class CanvasSystem;
class Widget;

/// The bubble of a tutorial hint, `<ui.tutorial_bubble/>`, which points at its parent: the hint's frame over the
/// control that the player should tap. It stands beside that control and never on it, inside the screen, on the side
/// where it hides least of what else is shown, and floats with its tail towards it.
///
/// It moves itself to the end of the outermost canvas, so that what is drawn after its target does not cover it and
/// no scroll view cuts it off; one built away from any canvas, as a pooled view is, moves there the first time it
/// shows. From there it shows only while both it and its target are active, and it goes with
/// the target.
class TutorialBubble final : public Component {
public:
    /// In canvas units: what it points at, and where it stands. Empty when it is not showing.
    Rect TargetRect() const;
    Rect BubbleRect() const;
    bool IsShowing() const;

private:
    void Awake() override;
    void LateUpdate() override;
    void MoveToOutermostCanvas();
    void Place(const Rect& target);
    std::vector<Rect> ShownBesides() const;

    const CanvasSystem& _canvases = Inject();
    Widget* _tail = nullptr;
    /// In canvas units, and radians a second.
    float _range = 16;
    float _speed = 6;
    /// Off for a bubble over a mask that dims all but its target: nothing else there is read or tapped, and a
    /// neighbour kept clear would only push it away from what it points at.
    bool _keepsClear = true;

    Widget* _self = nullptr;
    Handle<Widget> _target;
    BubblePlace _place;
    Rect _placedFor;
    Vec2 _placedSize;
    float _phase = 0;

    COMPONENT(TutorialBubble, _tail, _range, _speed, _keepsClear);
};

} // namespace brackwold
