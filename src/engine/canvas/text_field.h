#pragma once

#include "base/reactive/subject.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/pointer_handlers.h"

#include <functional>

namespace brackwold {

class Label;

/// Decides on a character before it goes into a text at the caret: returns the character to insert, or 0 to refuse.
using CharacterValidator = std::function<char32_t(std::u32string_view text, int caret, char32_t typed)>;

/// A place to type. It shows its text, never as markup, in its child, the label named "label", and its node named
/// "placeholder" while it is empty. A tap gives it the focus, and Enter or a tap elsewhere takes it away.
class TextField : public Image, public IPointerHandler, public IKeyboardHandler {
public:
    TextField() { SetClips(true); }

    /// UTF-8.
    std::string Text() const;
    /// Cut to the character limit, but not validated.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    void SetValidator(CharacterValidator validator) { _validator = std::move(validator); }

    bool IsFocused() const { return _canvases.KeyboardFocus() == this; }
    void Focus();
    void Unfocus();

    Observable<std::string> OnValueChanged() const { return _valueChanged; }
    /// The player pressed Enter in a field of one line.
    Observable<std::string> OnSubmitted() const { return _submitted; }
    /// It lost the focus, for whatever reason.
    Observable<std::string> OnEndEdit() const { return _editEnded; }

    void OnPointerClick(const PointerEvent& pointer) override;
    void OnInput(const InputEvent& event) override;
    void OnFocusLost() override;

protected:
    void Awake() override;
    void OnDisable() override { Unfocus(); }
    void LateUpdate() override;
    void DrawContent(DrawList& list, const Affine& transform) override;
    bool MaskChildren(DrawList& list, const Affine& transform) override;
    Anchor DefaultAlign() const override { return _multiline ? Anchor::FillTop : Anchor::Left; }
    bool LetsChildrenOverflow() const override { return !_multiline; }

private:
    int Length() const { return static_cast<int>(_characters.size()); }
    void PressKey(const InputEvent& event);
    void Insert(std::u32string_view typed);
    void Erase(int index);
    void MoveCaret(int index);
    void Show();
    /// Finds the caret, and slides the label to keep it in sight.
    void PlaceCaret();

    CanvasSystem& _canvases = Inject();
    Label* _label = nullptr;
    IfPresent<Node> _placeholder;
    int _characterLimit = 0;
    /// Enter then starts a new line.
    bool _multiline = false;

    std::u32string _characters;
    int _caret = 0;
    Rect _caretRect;
    double _caretMoveTime = 0;
    CharacterValidator _validator;
    Subject<std::string> _valueChanged;
    Subject<std::string> _submitted;
    Subject<std::string> _editEnded;

    COMPONENT(TextField, _label, _placeholder, _characterLimit, _multiline);
};

} // namespace brackwold
