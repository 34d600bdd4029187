#pragma once

#include "base/lifetime/handle.h"
#include "engine/scene/component.h"

namespace brackwold {

class Label;
class Widget;

/// A frame and a bubble that point at a control. They have a canvas of their own, so that the mask does not dim them.
class TutorialHintView final : public Component {
public:
    void PointAt(Widget& target, const std::string& text);

private:
    void LateUpdate() override;

    Widget* _pointer = nullptr;
    Label* _text = nullptr;
    Handle<Widget> _target;

    COMPONENT(TutorialHintView, _pointer, _text);
};

} // namespace brackwold
