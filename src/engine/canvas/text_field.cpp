/*
 * Edits text held as whole code points, so that the caret is a plain index; UTF-8 appears only on
 * the way in and out. Text and key events lead to Insert, Erase or MoveCaret, and a changed text
 * is shown before listeners hear of it. The focus itself is kept by the canvas system, which this
 * code asks and tells. While the field is focused, LateUpdate finds the caret's rectangle, which
 * DrawContent then draws.
 */
#include "engine/canvas/text_field.h"

#include "base/frame/frame_loop.h"
#include "base/text/utf8.h"
#include "engine/canvas/canvas_system.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/draw_list.h"
#include "engine/text/label.h"

namespace brackwold {

namespace {

constexpr float CaretHalfWidth = 2;
constexpr float BlinkSeconds = 1;
/// Text that is too long fades out over this much of the padding.
constexpr float FadeWidth = 10;

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();)
        characters += DecodeUtf8(text, at);
    return characters;
}

bool IsControlCharacter(char32_t character) {
    return character < U' ' || character == U'\x7f';
}

double Now() {
    return FrameLoop::Current().Time(TimeType::Unscaled);
}

} // namespace

std::string TextField::Text() const {
    std::string text;
    for (const char32_t character : _characters)
        AppendUtf8(text, character);
    return text;
}

void TextField::SetText(std::string_view text) {
    const std::u32string before = _characters;
    SetTextWithoutNotify(text);
    // Compared after the cut: with a limit of 3, setting "abcd" over "abc" changes nothing and
    // tells nobody.
    if (_characters != before)
        _valueChanged.OnNext(Text());
}

void TextField::SetTextWithoutNotify(std::string_view text) {
    _characters = Decode(text);
    if (_characterLimit > 0 && Length() > _characterLimit)
        _characters.resize(static_cast<std::size_t>(_characterLimit));
    MoveCaret(Length());
    Show();
}

void TextField::Focus() {
    if (IsFocused() || !IsActiveAndEnabled())
        return;
    _canvases.SetKeyboardFocus(this);
    MoveCaret(Length());
}

void TextField::Unfocus() {
    if (IsFocused())
        _canvases.SetKeyboardFocus(nullptr);
}

void TextField::OnFocusLost() {
    // PlaceCaret runs only with the focus, so a label that had slid would stay so if it were not
    // put back here.
    _label->SetOffset({});
    _editEnded.OnNext(Text());
}

void TextField::OnPointerClick(const PointerEvent&) {
    if (IsInteractableInHierarchy())
        Focus();
}

void TextField::Awake() {
    Image::Awake();
    _label->SetAlign(Anchor::TopLeft);
    Show();
}

void TextField::LateUpdate() {
    if (!IsInteractableInHierarchy())
        Unfocus();
    if (IsFocused())
        PlaceCaret();
}

void TextField::DrawContent(DrawList& list, const Affine& transform) {
    Image::DrawContent(list, transform);
    // Subtracted as doubles, then narrowed. A caret moved at 10.0 shows at 11.3, as 0.3 is below
    // 0.5, and is hidden at 11.7.
    if (IsFocused() && Repeat(static_cast<float>(Now() - _caretMoveTime), BlinkSeconds) < BlinkSeconds / 2)
        list.AddRect(transform, _caretRect, _label->GetColor());
}

bool TextField::MaskChildren(DrawList& list, const Affine& transform) {
    list.PushClip(TransformedBounds(transform, ContentRect().Expanded(FadeWidth)), Vec2::Uniform(FadeWidth));
    return true;
}

void TextField::OnInput(const InputEvent& event) {
    switch (event.Type) {
    case InputEvent::Kind::Text: Insert(Decode(event.Text)); break;
    case InputEvent::Kind::KeyDown: PressKey(event); break;
    case InputEvent::Kind::PointerDown:
        if (!WorldRect().Contains(_canvases.GetScreen().ToCanvas(event.Position)))
            Unfocus();
        break;
    default: break;
    }
}

void TextField::PressKey(const InputEvent& event) {
    switch (event.Code) {
    case Key::Left: MoveCaret(_caret - 1); break;
    case Key::Right: MoveCaret(_caret + 1); break;
    case Key::Home: MoveCaret(0); break;
    case Key::End: MoveCaret(Length()); break;
    // With the caret at 0 this asks for -1, which Erase ignores, as it ignores Delete at the end.
    case Key::Backspace: Erase(_caret - 1); break;
    case Key::Delete: Erase(_caret); break;
    case Key::Escape: Unfocus(); break;
    case Key::Enter:
        if (_multiline) {
            Insert(U"\n");
            break;
        }
        // The focus goes first, so a listener of the submission may focus the field again and keep
        // it.
        Unfocus();
        _submitted.OnNext(Text());
        break;
    default: break;
    }
}

void TextField::Insert(std::u32string_view typed) {
    const int lengthBefore = Length();
    for (char32_t character : typed) {
        const bool isFull = _characterLimit > 0 && Length() >= _characterLimit;
        if (isFull || (IsControlCharacter(character) && !(_multiline && character == U'\n')))
            continue;
        if (_validator)
            character = _validator(_characters, _caret, character);
        if (character == 0)
            continue;
        _characters.insert(_characters.begin() + _caret, character);
        MoveCaret(_caret + 1);
    }
    // One notice serves the whole input, and none is sent when every character was refused.
    if (Length() == lengthBefore)
        return;
    Show();
    _valueChanged.OnNext(Text());
}

void TextField::Erase(int index) {
    if (index < 0 || index >= Length())
        return;
    _characters.erase(_characters.begin() + index);
    MoveCaret(index);
    Show();
    _valueChanged.OnNext(Text());
}

void TextField::MoveCaret(int index) {
    _caret = std::clamp(index, 0, Length());
    // Set even where the clamp leaves the caret in place, so the blink starts over with the caret
    // visible.
    _caretMoveTime = Now();
}

void TextField::Show() {
    // The space gives the caret a place after the last character, and an empty field its height.
    _label->SetText(EscapeRichText(Text()) + ' ');
    if (_placeholder)
        _placeholder->SetActive(_characters.empty());
}

void TextField::PlaceCaret() {
    const Rect window = ContentRect();
    const Rect line = _label->CaretBefore(_caret).Expanded(CaretHalfWidth);
    // Where layout puts the label, without the slide of the last frame, which would otherwise
    // distort this one.
    const Vec2 home = _label->LocalPosition() - _label->Offset();
    // Left just far enough to bring the caret back inside: with home.X 0, window.Max.X 200 and
    // line.Max.X 230 the slide is -30. With several lines, the label also moves up when the caret
    // is below the window.
    const Vec2 slide{std::min(window.Max.X - home.X - line.Max.X, 0.0f),
                     _multiline ? std::max(window.Min.Y - home.Y - line.Min.Y, 0.0f) : 0};
    _label->SetOffset(slide);
    _caretRect = {line.Min + home + slide, line.Max + home + slide};
}

} // namespace brackwold
