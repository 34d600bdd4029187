#pragma once

#include "base/math/vec2.h"
#include "engine/engine_system.h"

#include <bitset>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brackwold {

/// Escape is the back button. F1 and F2 serve debug builds' developer tools.
enum class Key { Left, Right, Up, Down, Escape, Enter, Backspace, Delete, Home, End, Tab, Space, F1, F2, Count };

/// From a key's name in lower case, such as "escape". "back" is another name for it.
std::optional<Key> KeyFromName(std::string_view name);

/// One thing that the player did. Positions are screen points (see Screen).
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, PointerCancel, Wheel, KeyDown, KeyUp, Text };

    Kind Type = Kind::PointerMove;
    int PointerId = 0;
    Vec2 Position;
    /// In notches; positive Y is away from the player.
    Vec2 Wheel;
    Key Code = Key::Count;
    /// UTF-8.
    std::string Text;
};

/// A finger that is down. The mouse is a finger while its button is held.
struct Touch {
    int Id = 0;
    Vec2 Position;
};

/// The state of pointers and keys, and what happened to them since the frame before. The window or a test feeds it
/// at any time; all that was fed takes effect together when the next frame begins.
class Input : public EngineSystem {
public:
    static constexpr int MouseId = 0;

    void PressPointer(Vec2 position, int id = MouseId);
    void MovePointer(Vec2 position, int id = MouseId);
    void ReleasePointer(Vec2 position, int id = MouseId);
    void TurnWheel(Vec2 position, Vec2 notches);
    /// Pressing a key that is already held is a repeat: text fields act on it, and WasPressed does not.
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void TypeText(std::string_view utf8);
    /// Lets go of every pointer and key without making a click, as when the window loses focus.
    void CancelAll();

    void ReadInput() override;

    std::span<const InputEvent> Events() const { return _events; }

    /// Oldest first.
    std::span<const Touch> Touches() const { return _touches; }
    /// Where the oldest touch is, or else where a pointer was last seen.
    Vec2 PointerPosition() const { return _touches.empty() ? _lastPosition : _touches.front().Position; }
    bool IsPointerDown() const { return !_touches.empty(); }
    bool WasPointerPressed() const { return Happened(InputEvent::Kind::PointerDown); }
    bool WasPointerReleased() const { return Happened(InputEvent::Kind::PointerUp); }

    bool IsHeld(Key key) const { return _held[static_cast<std::size_t>(key)]; }
    bool WasPressed(Key key) const { return _pressed[static_cast<std::size_t>(key)]; }

    /// True while a text field has the focus, so that the window can ask the system for text.
    bool WantsText() const { return _wantsText; }
    void SetWantsText(bool wants) { _wantsText = wants; }

private:
    using KeySet = std::bitset<static_cast<std::size_t>(Key::Count)>;

    void Apply(const InputEvent& event);
    bool Happened(InputEvent::Kind kind) const;

    std::vector<InputEvent> _queued;
    std::vector<InputEvent> _events;
    std::vector<Touch> _touches;
    Vec2 _lastPosition;
    KeySet _held;
    KeySet _pressed;
    bool _wantsText = false;
};

} // namespace brackwold
