/*
 * Keeps a target widget and refits the pointer to it in LateUpdate, so the frame follows a control
 * that moves or resizes.
 */
#include "game/meta/main_screen/tutorial_hint_view.h"

#include "engine/scene/node.h"
#include "engine/text/label.h"

namespace brackwold {

void TutorialHintView::PointAt(Widget& target, const std::string& text) {
    _target = Handle<Widget>(target);
    _text->SetText(text);
}

void TutorialHintView::LateUpdate() {
    // There is no target before the first PointAt.
    if (!_target)
        return;
    _pointer->SetSize(_target->WorldRect().Size());
    _pointer->SetOffset(_target->WorldRect().Center());
}

} // namespace brackwold
