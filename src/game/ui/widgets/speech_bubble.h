#pragma once

#include "base/reactive/subject.h"
#include "engine/scene/component.h"

namespace brackwold {

class Label;
class Widget;

/// A tooltip above its parent: `<ui.speech_bubble/>`. It goes away by itself, also while the game is paused, and
/// shifts sideways to stay on the screen, and inside any list that clips it, while its tail stays put.
class SpeechBubbleView final : public Component {
public:
    static constexpr float DefaultSeconds = 3;

    void SetText(const std::string& text);
    /// Does not show without a text, unless it is `showsEmpty`, as one with further children is.
    void SetVisible(bool visible);
    /// Shows it for so long, or hides it if it is showing.
    void Trigger(float seconds = DefaultSeconds);
    /// Makes it spread to the left of its tail, or else to the right, in place of both ways.
    void SetFlipped(bool isFlipped) { _side = isFlipped ? -1 : 1; }
    Observable<bool> OnVisibilityChanged() const { return _visibilityChanged; }

private:
    void LateUpdate() override;
    void KeepOnScreen();

    Widget* _body = nullptr;
    Label* _label = nullptr;
    Widget* _tail = nullptr;
    bool _showsEmpty = false;
    float _side = 0;
    float _secondsLeft = DefaultSeconds;
    Subject<bool> _visibilityChanged;

    COMPONENT(SpeechBubbleView, _body, _label, _tail, _showsEmpty);
};

/// Lets one of the bubbles below its node show at a time, whenever they were added: `with="SpeechBubbleGroup"`.
class SpeechBubbleGroup final : public Component {
public:
    /// Hides the one that is showing, as when the content has been rebuilt.
    void UpdateSpeechBubbles() { HandOver(nullptr); }

private:
    friend class SpeechBubbleView;

    void HandOver(SpeechBubbleView* next);

    Handle<SpeechBubbleView> _shown;

    COMPONENT(SpeechBubbleGroup);
};

} // namespace brackwold
