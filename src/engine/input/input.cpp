/*
 * Collects what the player does and turns it into the state that one frame sees. The feeding
 * methods just append to a queue; ReadInput takes the whole queue over and replays it in order
 * through Apply. The answers therefore stay the same between two calls of ReadInput, and a key
 * tapped between frames still counts as pressed though it is no longer held.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

namespace brackwold {

using Kind = InputEvent::Kind;

// The match is exact: "Escape" or an empty name gives nullopt.
std::optional<Key> KeyFromName(std::string_view name) {
    static constexpr std::pair<std::string_view, Key> Names[] = {
        {"left", Key::Left},     {"right", Key::Right}, {"up", Key::Up},       {"down", Key::Down},
        {"escape", Key::Escape}, {"back", Key::Escape}, {"enter", Key::Enter}, {"backspace", Key::Backspace},
        {"delete", Key::Delete}, {"home", Key::Home},   {"end", Key::End},     {"tab", Key::Tab},
        {"space", Key::Space},   {"f1", Key::F1},       {"f2", Key::F2}};
    for (const auto& [known, key] : Names)
        if (known == name)
            return key;
    return std::nullopt;
}

void Input::PressPointer(Vec2 position, int id) {
    _queued.push_back({.Type = Kind::PointerDown, .PointerId = id, .Position = position});
}

void Input::MovePointer(Vec2 position, int id) {
    _queued.push_back({.Type = Kind::PointerMove, .PointerId = id, .Position = position});
}

void Input::ReleasePointer(Vec2 position, int id) {
    _queued.push_back({.Type = Kind::PointerUp, .PointerId = id, .Position = position});
}

void Input::TurnWheel(Vec2 position, Vec2 notches) {
    _queued.push_back({.Type = Kind::Wheel, .Position = position, .Wheel = notches});
}

void Input::PressKey(Key key) {
    _queued.push_back({.Type = Kind::KeyDown, .Code = key});
}

void Input::ReleaseKey(Key key) {
    _queued.push_back({.Type = Kind::KeyUp, .Code = key});
}

void Input::TypeText(std::string_view utf8) {
    _queued.push_back({.Type = Kind::Text, .Text = std::string(utf8)});
}

// Queued like the rest, so it undoes what was fed before it and leaves later presses alone.
void Input::CancelAll() {
    _queued.push_back({.Type = Kind::PointerCancel});
}

void Input::ReadInput() {
    // Cleared before the swap, or the old events would land in the queue and be applied again.
    _events.clear();
    std::swap(_events, _queued);
    _pressed.reset();
    for (const InputEvent& event : _events)
        Apply(event);
}

void Input::Apply(const InputEvent& event) {
    const auto isThisTouch = [&](const Touch& touch) { return touch.Id == event.PointerId; };
    // Key::Count, one past the set's end, for events without a key; use it in the key cases alone.
    const auto key = static_cast<std::size_t>(event.Code);
    switch (event.Type) {
    case Kind::PointerDown:
        // A second press with the same id replaces the first, so ids stay unique and the touch
        // becomes the newest.
        std::erase_if(_touches, isThisTouch);
        _touches.push_back({event.PointerId, event.Position});
        _lastPosition = event.Position;
        break;
    case Kind::PointerMove:
        // A pointer that is not down, such as a hovering mouse, just updates the last position.
        if (const auto touch = std::ranges::find_if(_touches, isThisTouch); touch != _touches.end())
            touch->Position = event.Position;
        _lastPosition = event.Position;
        break;
    case Kind::PointerUp:
        std::erase_if(_touches, isThisTouch);
        _lastPosition = event.Position;
        break;
    case Kind::PointerCancel:
        // No PointerUp is recorded, so WasPointerReleased does not report this.
        _touches.clear();
        _held.reset();
        break;
    case Kind::KeyDown:
        if (!_held.test(key))
            _pressed.set(key);
        _held.set(key);
        break;
    case Kind::KeyUp: _held.reset(key); break;
    case Kind::Wheel:
    case Kind::Text: break;
    }
}

bool Input::Happened(Kind kind) const {
    return std::ranges::any_of(_events, [kind](const InputEvent& event) { return event.Type == kind; });
}

} // namespace brackwold
